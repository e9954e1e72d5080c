/*
 * A bounded recency list plus a hash of list positions, so lookup, refresh and eviction each take
 * constant time.
 */
#include "app/SeenBets.h"

bool TSeenBets::Remember(const QString& text)
{
    if (const auto known = where_.constFind(text); known != where_.constEnd()) {
        // Splicing moves the node, so the iterators stored in where_ stay valid.
        order_.splice(order_.end(), order_, *known);
        return false;
    }
    if (int(order_.size()) == capacity_) {
        where_.remove(order_.front());
        order_.pop_front();
    }
    where_.insert(text, order_.insert(order_.end(), text));
    return true;
}
