#pragma once
// An application that adds up the time its widgets of one class spend in
// their own paint events (children excluded: Qt sends them their own).
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>

class TPaintClockApplication : public QApplication {
public:
    using QApplication::QApplication;

    // Class whose paint events are timed; null times none.
    void Watch(const char* className)
    {
        className_ = className;
        watchedNs_ = 0;
    }
    qint64 WatchedNs() const { return watchedNs_; }

    bool notify(QObject* receiver, QEvent* e) override
    {
        if (!className_ || e->type() != QEvent::Paint || !receiver->inherits(className_))
            return QApplication::notify(receiver, e);
        QElapsedTimer clock;
        clock.start();
        const bool done = QApplication::notify(receiver, e);
        watchedNs_ += clock.nsecsElapsed();
        return done;
    }

private:
    const char* className_ = nullptr;
    qint64 watchedNs_ = 0;
};
