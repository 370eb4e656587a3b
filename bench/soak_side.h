#pragma once
// What one ludrim-match process of a soak printed: its games, resumes and round trip.
#include <QByteArray>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

struct TSide {
    QStringList Games; // "score a:b moves m" per game, in order
    int Resumes = 0;
    double RoundTripMs = 0;
    QString Last;
};

inline TSide ReadSide(const QByteArray& Output)
{
    TSide s;
    static const QRegularExpression game(QStringLiteral(R"(^game \d+  (score \S+  moves \d+))"));
    static const QRegularExpression resumes(QStringLiteral(R"(^resumes=(\d+))"));
    static const QRegularExpression trip(QStringLiteral(R"(^move round trip: ([\d.]+) ms)"));
    for (const QString& line : QString::fromUtf8(Output).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (const auto m = game.match(line); m.hasMatch())
            s.Games << m.captured(1);
        if (const auto m = resumes.match(line); m.hasMatch())
            s.Resumes = m.captured(1).toInt();
        if (const auto m = trip.match(line); m.hasMatch())
            s.RoundTripMs = m.captured(1).toDouble();
        s.Last = line;
    }
    return s;
}
