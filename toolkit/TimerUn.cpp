#include "toolkit/TimerUn.h"

TTimer::TTimer(QObject* parent) : QObject(parent)
{
    FTimer.setSingleShot(false);
    FTimer.setTimerType(Qt::PreciseTimer);
    connect(&FTimer, &QTimer::timeout, this, &TTimer::Tick);
    // A new timer is enabled, as the component's default, but does nothing without a handler;
    // owners that create it disabled say so right after construction.
    FTimer.start(FInterval);
}

void TTimer::SetEnabled(bool value)
{
    if (value == FEnabled)
        return;
    FEnabled = value;
    if (FEnabled)
        FTimer.start(FInterval);
    else
        FTimer.stop();
}

void TTimer::SetInterval(int ms)
{
    if (ms == FInterval)
        return;
    FInterval = ms;
    if (FEnabled)
        FTimer.start(FInterval);
}

void TTimer::Tick()
{
    if (FEnabled && OnTimer)
        OnTimer(this);
}
