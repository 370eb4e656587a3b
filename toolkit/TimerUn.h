#pragma once
// A timer on the GUI thread with an interval, an enabled flag and a handler.
// Switching Enabled off→on starts a full interval; on→on changes nothing.
#include <QObject>
#include <QTimer>
#include <functional>

class TTimer : public QObject {
    Q_OBJECT
public:
    explicit TTimer(QObject* parent = nullptr);

    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool value);
    int Interval() const { return FInterval; }
    void SetInterval(int ms);

    std::function<void(TTimer*)> OnTimer;

private:
    void Tick();

    QTimer FTimer;
    bool FEnabled = true;
    int FInterval = 1000;
};
