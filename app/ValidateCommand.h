#pragma once

#include <string>

namespace CLI {
class App;
}

// What `auraduel validate` was asked for.
struct ValidateCommandOptions {
    std::string contentDir;
};

// Adds the `validate` subcommand and its options; returns the subcommand.
CLI::App* AddValidateCommand(CLI::App& cli, ValidateCommandOptions& options);
// Checks the content folder (the shipped one unless --content-dir) and prints every finding,
// "file: field: problem", one a line. 0 when there are none, 1 when there are.
int RunValidateCommand(const ValidateCommandOptions& options);
