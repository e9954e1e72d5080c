// A second run saving the credentials file again and again, for the test of
// two runs saving one file at once. Usage: SaveLoop FILE TAG MILLISECONDS.
// Prints the number of saves and failures; exits 1 when any save failed.
#include "app/Credentials.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 4)
        return 2;
    const QString file = QString::fromLocal8Bit(argv[1]);
    const std::string tag = argv[2];
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(std::atoi(argv[3]));
    // Runs of different lengths, so that a torn file cannot pass for a whole one.
    const std::string password = "password-" + tag + std::string(tag.size() * 1000, 'p');
    int saves = 0, failures = 0;
    while (std::chrono::steady_clock::now() < end) {
        QString why;
        ++saves;
        if (!WriteCredentialsFile(file, "login-" + tag, password, &why)) {
            ++failures;
            std::fprintf(stderr, "%s\n", why.toLocal8Bit().constData());
        }
    }
    std::printf("%d saves, %d failures\n", saves, failures);
    return failures ? 1 : 0;
}
