// Start-up of the program against a bare Qt window with one label, in one run: bench_startup
// (beside this program) is started in alternating rounds, "text" then the program's front screen,
// and each start is timed from the launch to the end of its first paint, with its peak memory
// (resident set). Run it on the display to measure, e.g. under Xvfb with QT_QPA_PLATFORM=xcb.
//   bench_startup_rounds [ROUNDS]     (default 12)
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct TStart {
    double Ms = 0;
    long PeakKiB = 0;
};

// One start of bench_startup with mode ("" for the program's own windows).
bool Run(const std::string& program, const char* mode, TStart& start)
{
    const auto begun = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0) {
        if (*mode)
            execl(program.c_str(), program.c_str(), mode, static_cast<char*>(nullptr));
        else
            execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return false;
    start.Ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begun).count();
    start.PeakKiB = usage.ru_maxrss;
    return true;
}

template <typename T> T Median(std::vector<T> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

} // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 12;
    std::string program = argv[0];
    program = program.substr(0, program.rfind('/') + 1) + "bench_startup";
    const char* const modes[2] = {"text", ""};
    std::vector<double> ms[2];
    std::vector<long> kib[2];
    std::printf("round  label ms  program ms  label KiB  program KiB\n");
    for (int r = 0; r <= rounds; ++r) {
        TStart s[2];
        for (int m = 0; m < 2; ++m)
            if (!Run(program, modes[m], s[m])) {
                std::fprintf(stderr, "bench_startup_rounds: %s %s did not start and end cleanly\n", program.c_str(),
                             modes[m]);
                return 1;
            }
        if (r == 0)
            continue; // the first round fills the file cache for both
        std::printf("%5d  %8.1f  %10.1f  %9ld  %11ld\n", r, s[0].Ms, s[1].Ms, s[0].PeakKiB, s[1].PeakKiB);
        for (int m = 0; m < 2; ++m) {
            ms[m].push_back(s[m].Ms);
            kib[m].push_back(s[m].PeakKiB);
        }
    }
    const double t[2] = {Median(ms[0]), Median(ms[1])};
    const long k[2] = {Median(kib[0]), Median(kib[1])};
    std::printf("median: one label %.1f ms %ld KiB, program %.1f ms %ld KiB\n", t[0], k[0], t[1], k[1]);
    std::printf("program / one label: time %.2f x, peak memory %.2f x\n", t[1] / t[0],
                static_cast<double>(k[1]) / static_cast<double>(k[0]));
    return 0;
}
