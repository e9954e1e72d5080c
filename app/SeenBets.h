#pragma once
// The recommendation texts announced during this run, kept up to a bound:
// past it the text seen longest ago is forgotten. A text is seen again on
// every refresh that carries it, so with a bound above twice a live list's
// row cap no text still in the live list is ever forgotten.
#include <QHash>
#include <QString>

#include <list>

class TSeenBets {
public:
    explicit TSeenBets(int capacity) : capacity_(capacity) {}

    // True when `text` was not known: it is remembered now. A known text
    // becomes the one seen last.
    bool Remember(const QString& text);
    int Size() const { return int(order_.size()); }

private:
    int capacity_;
    std::list<QString> order_;  // seen longest ago first
    QHash<QString, std::list<QString>::iterator> where_;
};
