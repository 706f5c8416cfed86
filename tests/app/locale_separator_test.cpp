// The decimal separator the program takes from the user's locale at start-up. The suite runs
// it once per locale (LC_ALL set by CTest); Qt reads the locale's name from the environment,
// so a locale need not be generated on the machine.
#include <cstdio>
#include <cstdlib>

#include "app/application.h"

int main(int argc, char* argv[]) {
    if (argc != 2 || argv[1][0] == '\0') {
        std::fprintf(stderr, "usage: test_locale_separator EXPECTED_SEPARATOR\n");
        return 2;
    }
    const char expected = argv[1][0];
    const char got = zaryanka::localeDecimalSeparator();
    const char* locale = std::getenv("LC_ALL");
    if (got != expected) {
        std::fprintf(stderr, "LC_ALL=%s: separator '%c', expected '%c'\n", locale ? locale : "",
                     got, expected);
        return 1;
    }
    std::printf("LC_ALL=%s: separator '%c'\n", locale ? locale : "", got);
    return 0;
}
