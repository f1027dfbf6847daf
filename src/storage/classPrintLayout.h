#pragma once

#include <string>
#include <string_view>

namespace pelmora {

/// The page and label layout of printing. The length fields are in hundredths of a millimetre; their getters
/// and setters work in the chosen unit, millimetres or inches.
class TPrintLayout {
public:
    /// Keeps the chosen unit.
    void SetDefaults();

    double ToUnit(int length) const;
    int FromUnit(double length) const;

    /// At most two decimals, with the user's separator.
    static std::string FormatLength(double length);
    /// Text that is no number is 0. The value -1 counts as a failure, and makes a text setter store the
    /// default.
    double ParseLength(std::string_view text);

    double GetWidthAttrNames() const { return ToUnit(WidthAttrNames); }
    void SetWidthAttrNames(double length) { WidthAttrNames = FromUnit(length); }
    std::string GetWidthAttrNamesText() const { return FormatLength(GetWidthAttrNames()); }
    void SetWidthAttrNamesText(std::string_view text) { SetText(&TPrintLayout::WidthAttrNames, text); }

    double GetLeftMargin() const { return ToUnit(LeftMargin); }
    void SetLeftMargin(double length) { LeftMargin = FromUnit(length); }
    std::string GetLeftMarginText() const { return FormatLength(GetLeftMargin()); }
    void SetLeftMarginText(std::string_view text) { SetText(&TPrintLayout::LeftMargin, text); }

    double GetTopMargin() const { return ToUnit(TopMargin); }
    void SetTopMargin(double length) { TopMargin = FromUnit(length); }
    std::string GetTopMarginText() const { return FormatLength(GetTopMargin()); }
    void SetTopMarginText(std::string_view text) { SetText(&TPrintLayout::TopMargin, text); }

    double GetBottomMargin() const { return ToUnit(BottomMargin); }
    void SetBottomMargin(double length) { BottomMargin = FromUnit(length); }
    std::string GetBottomMarginText() const { return FormatLength(GetBottomMargin()); }
    void SetBottomMarginText(std::string_view text) { SetText(&TPrintLayout::BottomMargin, text); }

    double GetColDistance() const { return ToUnit(ColDistance); }
    void SetColDistance(double length) { ColDistance = FromUnit(length); }
    std::string GetColDistanceText() const { return FormatLength(GetColDistance()); }
    void SetColDistanceText(std::string_view text) { SetText(&TPrintLayout::ColDistance, text); }

    double GetRowDistance() const { return ToUnit(RowDistance); }
    void SetRowDistance(double length) { RowDistance = FromUnit(length); }
    std::string GetRowDistanceText() const { return FormatLength(GetRowDistance()); }
    void SetRowDistanceText(std::string_view text) { SetText(&TPrintLayout::RowDistance, text); }

    bool operator==(const TPrintLayout&) const = default;

    bool UnitsMM = false;
    bool LastParseFailed = false;
    bool PrintLabels = false;
    int Rows = 7;
    int Cols = 3;
    bool PrintEmptyItems = false;
    bool PrintItemNames = true;
    bool ItemNewPage = false;
    int WidthAttrNames = 4500;
    int LeftMargin = 1500;
    int TopMargin = 2000;
    int BottomMargin = 2000;
    int ColDistance = 6800;
    int RowDistance = 3500;

private:
    int Unit() const;
    void SetText(int TPrintLayout::*field, std::string_view text);
};

} // namespace pelmora
