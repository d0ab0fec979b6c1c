#pragma once
// Copies whose lists are made only when first needed. A copy of a table or
// a view (a snapshot's, a before-image's, a restore's) takes its source's
// column list over by waiting on the source instead of making one object per
// column: until either side needs its own list the copy's list is the
// source's. The copy makes its own list (from the source's list as it still
// stands) the first time anything reads or changes its columns, and the
// source hands its waiting copies their own lists before anything of its
// list or of a column changes, and before it goes away. So a snapshot taken
// and put back with nothing changed in between makes no column object at all.
//
// The link only keeps who waits on whom; the owner makes the lists. Each
// owner holds one link (mutable: waiting and being waited on are not
// changes of the owner's state). A copy waits on a source that waits on no
// one: a copy of a waiting copy waits on that copy's source, whose list it
// shares.

#include <algorithm>
#include <vector>

template <typename Owner>
class PendingCopyLink {
public:
    PendingCopyLink() = default;
    PendingCopyLink(const PendingCopyLink&) = delete;
    PendingCopyLink& operator=(const PendingCopyLink&) = delete;

    // The owner whose list this owner's list still is; null when it has its own.
    const Owner* Source() const { return m_source; }
    bool IsWaiting() const { return m_source != nullptr; }
    bool HasWaitingCopies() const { return !m_waiting.empty(); }

    // Makes self (the owner of this link) wait on source, whose link is
    // sourceLink; self waits on no one and is not source.
    void WaitOn(const Owner* self, const Owner* source, PendingCopyLink& sourceLink)
    {
        sourceLink.m_waiting.push_back(self);
        m_source = source;
        m_sourceLink = &sourceLink;
    }

    // Self stops waiting on its source (it has made its own list, or needs
    // none any more).
    void StopWaiting(const Owner* self)
    {
        if (!m_sourceLink)
            return;
        std::vector<const Owner*>& waiting = m_sourceLink->m_waiting;
        const auto found = std::find(waiting.begin(), waiting.end(), self);
        if (found != waiting.end())
            waiting.erase(found);
        m_source = nullptr;
        m_sourceLink = nullptr;
    }

    // The copy that has waited longest on this owner (null when none); its
    // owner makes it stop waiting, so a loop over this takes each in turn.
    const Owner* FirstWaitingCopy() const { return m_waiting.empty() ? nullptr : m_waiting.front(); }

private:
    const Owner* m_source = nullptr;
    PendingCopyLink* m_sourceLink = nullptr;
    std::vector<const Owner*> m_waiting;
};
