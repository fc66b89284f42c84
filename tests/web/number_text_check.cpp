// Checks the browser build's float from_chars and to_chars against what the standard asks of
// them, case by case; built with the browser toolchain and run under Node by
// tests/e2e/web_number_text.sh. Prints each wrong case and exits 1 if there is any.
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>

namespace {

int failures = 0;

void Fail(const std::string& what) {
    std::printf("FAIL: %s\n", what.c_str());
    ++failures;
}

struct ReadCase {
    const char* text;
    float value;  // what it reads as (unchanged -7 when refused)
    std::errc error;
    int used;  // characters taken
};

struct WriteCase {
    float value;
    const char* text;
};

}  // namespace

int main() {
    const ReadCase reads[] = {
        {"0.1", 0.1f, std::errc(), 3},
        {"-1.5", -1.5f, std::errc(), 4},
        {"1e-3", 0.001f, std::errc(), 4},
        {"3.25xyz", 3.25f, std::errc(), 4},
        {"0x10", 0.f, std::errc(), 1},  // no hexadecimal in the general format
        {"abc", -7.f, std::errc::invalid_argument, 0},
        {" 1", -7.f, std::errc::invalid_argument, 0},  // no leading space
        {"+1", -7.f, std::errc::invalid_argument, 0},  // no leading plus
        {"", -7.f, std::errc::invalid_argument, 0},
        {"1e99", -7.f, std::errc::result_out_of_range, 4},  // out of range: left as it was
    };
    for (const ReadCase& c : reads) {
        float value = -7.f;
        const auto [end, error] = std::from_chars(c.text, c.text + std::strlen(c.text), value);
        if (error != c.error || end - c.text != c.used || std::bit_cast<std::uint32_t>(value) != std::bit_cast<std::uint32_t>(c.value)) {
            Fail(std::string("reading \"") + c.text + "\" gave " + std::to_string(value) + ", " +
                 std::to_string(end - c.text) + " characters, error " + std::to_string(static_cast<int>(error)));
        }
    }
    double big = 0.0;
    const char* text = "0.30000000000000004";
    if (std::from_chars(text, text + std::strlen(text), big).ec != std::errc() || big != 0.30000000000000004) {
        Fail("reading a double to its last digit");
    }

    // The shortest text that reads back exactly, fixed or scientific, whichever is shorter.
    const WriteCase writes[] = {
        {0.1f, "0.1"},       {1.f, "1"},          {100000.f, "1e+05"},         {1e20f, "1e+20"},
        {-0.f, "-0"},        {0.5f, "0.5"},       {123.456f, "123.456"},       {3e-5f, "3e-05"},
        {1234567.f, "1234567"}, {1.17549435e-38f, "1.1754944e-38"}, {-2.5f, "-2.5"},
    };
    for (const WriteCase& c : writes) {
        char buffer[32] = {};
        const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, c.value);
        const std::string written(buffer, static_cast<std::size_t>(end - buffer));
        if (error != std::errc() || written != c.text) Fail("writing " + std::string(c.text) + " gave \"" + written + "\"");
    }
    char small[2] = {};
    if (std::to_chars(small, small + sizeof small, 123.f).ec != std::errc::value_too_large) {
        Fail("writing into too small a buffer is not refused");
    }
    if (failures == 0) std::printf("the browser build reads and writes floats as the standard does\n");
    return failures == 0 ? 0 : 1;
}
