/*
 * Registers the `validate` subcommand with the command-line parser and, once parsing has filled
 * the shared options, runs the content validator over a single folder. Findings go to standard
 * output, while the closing count goes to standard error, so a piped list holds findings alone.
 * The value returned is meant as the process's exit status.
 */
#include "app/ValidateCommand.h"

#include <cstdio>

#include <CLI/CLI.hpp>

#include "engine/core/Log.h"
#include "game/content/validate/ContentValidator.h"

CLI::App* AddValidateCommand(CLI::App& cli, ValidateCommandOptions& options) {
    CLI::App* validate = cli.add_subcommand(
        "validate", "Check every table, record and reference of the content; print each finding and exit 1 if any");
    // The option is bound by reference, so `options` must outlive the parse.
    validate->add_option("--content-dir", options.contentDir, "Folder of the game's authored data")
        ->check(CLI::ExistingDirectory);
    return validate;
}

int RunValidateCommand(const ValidateCommandOptions& options) {
    const std::string dir = options.contentDir.empty() ? std::string(AURA_DEFAULT_CONTENT_DIR) : options.contentDir;
    // The findings are the output; the prefab builders' own log lines would only repeat them.
    engine::Log::SetStderrLevel(engine::LogLevel::Error);
    const std::vector<content::ContentFinding> findings = content::ContentValidator::Validate(dir);
    for (const content::ContentFinding& finding : findings) std::printf("%s\n", finding.ToString().c_str());
    if (findings.empty()) {
        std::printf("content in %s: no findings\n", dir.c_str());
        return 0;
    }
    std::fprintf(stderr, "auraduel validate: %zu finding%s in %s\n", findings.size(), findings.size() == 1 ? "" : "s",
                 dir.c_str());
    return 1;
}
