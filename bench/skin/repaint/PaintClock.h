#pragma once
// An application that adds up the time the widgets of some classes spend in
// their own paint events (children excluded: Qt sends them their own). A
// scroll area's viewport counts for the scroll area.
#include <QAbstractScrollArea>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <map>
#include <string>
#include <vector>

class TPaintClockApplication : public QApplication {
public:
    using QApplication::QApplication;

    // Classes whose paint events are timed from now on; empty times none.
    void Watch(std::vector<std::string> classNames)
    {
        watched_ = std::move(classNames);
        spent_.clear();
    }
    // Nanoseconds spent painting widgets of `className` since Watch.
    qint64 Spent(const std::string& className) const
    {
        const auto it = spent_.find(className);
        return it == spent_.end() ? 0 : it->second;
    }

    bool notify(QObject* receiver, QEvent* e) override
    {
        const std::string* name = e->type() == QEvent::Paint ? WatchedClass(receiver) : nullptr;
        if (!name)
            return QApplication::notify(receiver, e);
        QElapsedTimer clock;
        clock.start();
        const bool done = QApplication::notify(receiver, e);
        spent_[*name] += clock.nsecsElapsed();
        return done;
    }

private:
    const std::string* WatchedClass(QObject* receiver) const
    {
        auto* area = qobject_cast<QAbstractScrollArea*>(receiver->parent());
        QObject* painted = area && area->viewport() == receiver ? area : receiver;
        for (const std::string& name : watched_)
            if (painted->inherits(name.c_str()))
                return &name;
        return nullptr;
    }

    std::vector<std::string> watched_;
    std::map<std::string, qint64> spent_;
};
