#pragma once

#include "platform/ui/Persistent.h"

#include <array>

namespace pelmora::pages {

/// The extra room inside each tab of a page control.
class TTabMargin : public TPersistent {
    Q_OBJECT
    Q_PROPERTY(int LeftMargin READ LeftMargin WRITE SetLeftMargin)
    Q_PROPERTY(int TopMargin READ TopMargin WRITE SetTopMargin)
    Q_PROPERTY(int RightMargin READ RightMargin WRITE SetRightMargin)

public:
    using TPersistent::TPersistent;

    int LeftMargin() const { return margins_[kLeft]; }
    void SetLeftMargin(int value) { SetMargin(kLeft, value); }
    int TopMargin() const { return margins_[kTop]; }
    void SetTopMargin(int value) { SetMargin(kTop, value); }
    int RightMargin() const { return margins_[kRight]; }
    void SetRightMargin(int value) { SetMargin(kRight, value); }

    /// Reports no change.
    void Assign(const TTabMargin& source) { margins_ = source.margins_; }

Q_SIGNALS:
    /// Comes before the value is stored, and `OnChange` after. The index is 0 (left), 1 (top) or 2 (right).
    void OnMarginChange(int newValue, int oldValue, int index);

private:
    enum { kLeft, kTop, kRight };

    void SetMargin(int index, int value)
    {
        if (value != margins_[index])
            Q_EMIT OnMarginChange(value, margins_[index], index);
        Update(margins_[index], value);
    }

    std::array<int, 3> margins_ = {};
};

} // namespace pelmora::pages
