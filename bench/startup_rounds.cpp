// Start-up of the program against a bare Qt window with one label, in one run: bench_startup
// (beside this program) is started in alternating rounds, "text" then the program's front screen.
// Each start is timed from the launch to its window's first paint having gone to the screen (the
// time to a visible window, which bench_startup reports), and to its end, with its peak memory
// (resident set). Run it on the display to measure, e.g. under Xvfb with QT_QPA_PLATFORM=xcb.
//   bench_startup_rounds [ROUNDS]     (default 12)
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct TStart {
    double PaintMs = 0; // launch to the first paint on the screen
    double ExitMs = 0;  // launch to the end of the process
    long PeakKiB = 0;
};

// One start of bench_startup with mode ("" for the program's own windows).
bool Run(const std::string& program, const char* mode, TStart& start)
{
    int out[2];
    if (pipe(out) != 0)
        return false;
    const auto begun = std::chrono::steady_clock::now();
    const std::string launched =
        std::to_string(std::chrono::duration_cast<std::chrono::nanoseconds>(begun.time_since_epoch()).count());
    const pid_t child = fork();
    if (child < 0) {
        close(out[0]);
        close(out[1]);
        return false;
    }
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        setenv("LUDRIM_BENCH_LAUNCHED_NS", launched.c_str(), 1);
        if (*mode)
            execl(program.c_str(), program.c_str(), mode, static_cast<char*>(nullptr));
        else
            execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    // The child writes one short line; reading to the end of the pipe also waits for it to end.
    std::string said;
    char buffer[256];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) != 0;) {
        if (n > 0)
            said.append(buffer, static_cast<std::size_t>(n));
        else if (errno != EINTR)
            break;
    }
    close(out[0]);
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return false;
    start.ExitMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begun).count();
    start.PeakKiB = usage.ru_maxrss;
    const std::size_t at = said.find("painted ");
    if (at == std::string::npos)
        return false;
    start.PaintMs = std::atof(said.c_str() + at + 8);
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
    std::vector<double> paint[2], exit[2];
    std::vector<long> kib[2];
    std::printf("        ---- one label ----   ----- program -----\n");
    std::printf("round  window   end     KiB  window   end     KiB   (ms from launch)\n");
    for (int r = 0; r <= rounds; ++r) {
        TStart s[2];
        for (int m = 0; m < 2; ++m)
            if (!Run(program, modes[m], s[m])) {
                std::fprintf(stderr, "bench_startup_rounds: %s %s did not start, paint and end cleanly\n",
                             program.c_str(), modes[m]);
                return 1;
            }
        if (r == 0)
            continue; // the first round fills the file cache for both
        std::printf("%5d  %6.1f %6.1f %7ld  %6.1f %6.1f %7ld\n", r, s[0].PaintMs, s[0].ExitMs, s[0].PeakKiB,
                    s[1].PaintMs, s[1].ExitMs, s[1].PeakKiB);
        for (int m = 0; m < 2; ++m) {
            paint[m].push_back(s[m].PaintMs);
            exit[m].push_back(s[m].ExitMs);
            kib[m].push_back(s[m].PeakKiB);
        }
    }
    const double p[2] = {Median(paint[0]), Median(paint[1])};
    const double e[2] = {Median(exit[0]), Median(exit[1])};
    const long k[2] = {Median(kib[0]), Median(kib[1])};
    std::printf("median: one label %.1f ms to its window (%.1f ms to its end), %ld KiB; "
                "program %.1f ms (%.1f ms), %ld KiB\n",
                p[0], e[0], k[0], p[1], e[1], k[1]);
    std::printf("program / one label: time to a visible window %.2f x (to the end %.2f x), peak memory %.2f x\n",
                p[1] / p[0], e[1] / e[0], static_cast<double>(k[1]) / static_cast<double>(k[0]));
    return 0;
}
