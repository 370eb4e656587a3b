// A second program writing to the history: stores COUNT games (0: until killed) under NAME and
// prints "stored N" after each one is committed.
#include "history_fixture.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 4)
        return 2;
    const QString path = QString::fromLocal8Bit(argv[1]);
    const int count = std::atoi(argv[2]);
    const char* name = argv[3];
    TLudrimHistoryDb db(path, QStringLiteral("writer"));
    if (!db.IsOpen()) {
        std::fprintf(stderr, "%s\n", qPrintable(db.Message()));
        return 1;
    }
    const TLudrimHistoryGame game = HistoryGame(Person(name), Computer(TLudrimLevel::Classic), 7);
    for (int n = 1; count == 0 || n <= count; ++n) {
        try {
            db.Store(game);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s\n", e.what());
            return 1;
        }
        std::printf("stored %d\n", n);
        std::fflush(stdout);
    }
    return 0;
}
