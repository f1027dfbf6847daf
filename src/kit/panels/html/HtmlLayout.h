#pragma once

#include "kit/panels/html/HtmlImages.h"
#include "kit/panels/html/HtmlMarkup.h"

#include <vector>

namespace pelmora::panels {

enum THtmlScript { hsNormal, hsSubscript, hsSuperscript };

struct THtmlStyle {
    TFont Font;
    TColor Background = clNone;
    THtmlScript Script = hsNormal;
    int Degrees = 0;
    /// The number of the anchor, or 0 outside one.
    int Anchor = 0;
    bool Error = false;
    bool Shadow = false;
};

/// A run of text or, without text, an image. `X` counts from the start of the line.
struct THtmlPiece {
    THtmlStyle Style;
    int X;
    QSize Size;
    QString Text = {};
    THtmlImage Image = {};
    /// Shown instead while the mouse is over an anchor's image.
    std::optional<THtmlImage> HotImage = {};
};

struct THtmlFill {
    TColor Color = clNone;
    TColor ColorTo = clNone;
    bool Horizontal = true;
    const THTMLPicture* Picture = nullptr;
};

struct THtmlLine {
    std::vector<THtmlPiece> Pieces;
    /// Fills of the whole rectangle that the line's tags ask for.
    std::vector<THtmlFill> Bodies;
    THtmlFill Band;
    bool Rule = false;

    TAlignment Alignment = taLeftJustify;
    int Indent = 0;
    int Width = 0;
    /// Without the line spacing and the room for scripts.
    int Height = 0;
    int SubscriptRoom = 0;
    int SuperscriptRoom = 0;
    /// How far an image raises the text above the line's bottom.
    int ImageOffset = 0;
};

/// Breaks a marked-up text into lines of styled pieces. It draws nothing.
class THtmlLayout {
public:
    /// Beyond any screen, and so far below the largest integer that sums of coordinates cannot overflow.
    static constexpr int kFarthest = 1 << 24;

    /// The options must outlive the layout. Blinking text that is off takes the colour `paper`.
    THtmlLayout(const QString& markup, const TFont& font, TColor paper, int width,
                const THtmlOptions& options);

    bool AtEnd() const { return position_ >= text_.size(); }
    THtmlLine NextLine();

    /// For measuring and drawing the runs.
    int TextFlags() const { return textFlags_; }
    /// These cover the lines delivered so far.
    const QStringList& Hrefs() const { return hrefs_; }
    const QString& PlainText() const { return plainText_; }

private:
    enum TStep { stepOn, stepEndLineAfter, stepEndLineBefore };

    /// The colours of the text and of its background before each open tag of one kind.
    using TColorStack = std::vector<std::pair<TColor, TColor>>;

    /// What lasts for one line.
    struct TCursor {
        int X = 0;
        int TextHeight = 0;
        int TrailingSpace = 0;
        /// The share of an image's extra height by which the text is raised.
        double Raise = 0;
        /// The exact width of the last piece, while more words may join it.
        std::optional<qreal> OpenWidth = {};
        bool HasContent = false;
        bool HasItem = false;
        bool InWord = false;
    };

    TStep TakeRun();
    void AddRun(const QString& run, qreal width);
    TStep TakeTag();
    TStep Open(const THtmlTag& tag);
    TStep Close(THtmlTagKind kind);
    void Switch(THtmlTagKind kind, bool on);
    void OpenAnchor(const THtmlTag& tag);
    void OpenBody(const THtmlTag& tag);
    void OpenFont(const THtmlTag& tag);
    void OpenParagraph(const THtmlTag& tag);
    TStep AddImage(const THtmlTag& tag);
    TStep AddListItem();
    void SaveColors(TColorStack& stack);
    void RestoreColors(TColorStack& stack);
    bool BelongsOnNextLine(int width) const;
    void MoveTo(int x);

    const THtmlOptions& options_;
    const QString text_;
    const TFont entryFont_;
    const TColor paper_;
    const int width_;
    const int textFlags_;
    qsizetype position_ = 0;

    THtmlStyle style_;
    TColorStack anchorColors_;
    TColorStack fontColors_;
    TColorStack highlightColors_;
    THtmlFill band_;
    TAlignment alignment_ = taLeftJustify;
    int indent_ = 0;
    int offset_ = 0;
    int listLevel_ = 0;
    bool hidden_ = false;

    THtmlLine line_;
    TCursor cursor_;
    QStringList hrefs_;
    QString plainText_;
};

} // namespace pelmora::panels
