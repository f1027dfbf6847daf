#pragma once

#include "platform/ui/Canvas.h"
#include "platform/ui/Persistent.h"
#include "platform/ui/Types.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class QMenu;

namespace pelmora {

/// The base of the self-drawn controls. It paints no background, so its parent shows through. Its bounds and
/// those of its aligned children are settled at once, also while it is not shown. Every hook runs guarded.
///
/// `MouseEnter` and `MouseLeave` come in pairs. A control is left as soon as the pointer is no longer on it
/// for a user to see: when it moves off, when a popup or another window comes over the control, when a modal
/// dialog blocks its window, when its window is deactivated and when it hides. Qt misses some of these.
class TControl : public QWidget {
    Q_OBJECT
    Q_PROPERTY(pelmora::TAlign Align READ Align WRITE SetAlign)
    Q_PROPERTY(pelmora::TColor Color READ Color WRITE SetColor)
    Q_PROPERTY(bool Enabled READ isEnabled WRITE setEnabled)
    Q_PROPERTY(pelmora::TFont Font READ Font WRITE SetFont)
    Q_PROPERTY(int Height READ Height WRITE SetHeight)
    Q_PROPERTY(QString Hint READ toolTip WRITE setToolTip)
    Q_PROPERTY(int Left READ Left WRITE SetLeft)
    Q_PROPERTY(QString Name READ objectName WRITE setObjectName)
    Q_PROPERTY(bool ParentFont READ ParentFont WRITE SetParentFont)
    Q_PROPERTY(bool ParentShowHint READ ParentShowHint WRITE SetParentShowHint)
    Q_PROPERTY(bool ShowHint READ ShowHint WRITE SetShowHint)
    Q_PROPERTY(int Tag MEMBER Tag)
    Q_PROPERTY(int Top READ Top WRITE SetTop)
    Q_PROPERTY(bool Visible READ Visible WRITE setVisible)
    Q_PROPERTY(int Width READ Width WRITE SetWidth)

public:
    explicit TControl(QWidget* parent = nullptr);
    ~TControl() override;

    int Tag = 0;
    /// Opens on a right click.
    QPointer<QMenu> PopupMenu;

    int Left() const { return geometry().x(); }
    int Top() const { return geometry().y(); }
    int Width() const { return width(); }
    int Height() const { return height(); }
    void SetLeft(int value) { SetBounds(value, Top(), Width(), Height()); }
    void SetTop(int value) { SetBounds(Left(), value, Width(), Height()); }
    virtual void SetWidth(int value) { SetBounds(Left(), Top(), value, Height()); }
    virtual void SetHeight(int value) { SetBounds(Left(), Top(), Width(), value); }
    /// Qt's minimum and maximum sizes are the constraints.
    virtual void SetBounds(int left, int top, int width, int height);
    TRect BoundsRect() const { return FromQRect(geometry()); }
    TRect ClientRect() const { return {0, 0, width(), height()}; }

    TAlign Align() const;
    virtual void SetAlign(TAlign value);
    /// Places the aligned children anew.
    void Realign();

    bool Visible() const;
    TColor Color() const { return color_; }
    virtual void SetColor(TColor value) { Update(color_, value); }

    /// The font of the nearest control above, until the control is given its own.
    TFont Font() const;
    void SetFont(const TFont& value);
    bool ParentFont() const { return !font_; }
    void SetParentFont(bool value);

    /// As the nearest control above has it, until the control is told otherwise.
    bool ShowHint() const;
    void SetShowHint(bool value) { showHint_ = value; }
    bool ParentShowHint() const { return !showHint_; }
    void SetParentShowHint(bool value);

    void Invalidate() { update(); }
    virtual void Click();

    void setVisible(bool visible) override;
    /// The size last given to `SetBounds`, so that a control keeps it in one of Qt's layouts.
    QSize sizeHint() const override { return wantedSize_; }

Q_SIGNALS:
    void OnClick();
    void OnDblClick();
    void OnMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint position);
    void OnMouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, QPoint position);
    void OnMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint position);
    void OnMouseEnter();
    void OnMouseLeave();
    void OnResize();
    /// The focus has come to the control or one of its descendants, or has left them all.
    void OnEnter();
    void OnExit();

protected:
    /// The canvas comes with the control's font.
    virtual void Paint(TCanvas&) {}
    /// The size has changed, by whatever means.
    virtual void Resize();
    /// Places the aligned children within the area.
    virtual void AlignControls(TRect area);
    virtual void FontChanged() {}
    virtual void VisibleChanged() {}
    /// The hint for a point of the control.
    virtual QString HintAt(QPoint) { return toolTip(); }

    /// A left press and its release inside the control run `Click` before `MouseUp`, unless `ClickEvents` is
    /// off. The second press of a double click runs `DblClick` before `MouseDown`, and its release is no
    /// click.
    virtual void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint position);
    virtual void MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, QPoint position);
    virtual void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint position);
    virtual void DblClick();
    virtual void MouseEnter();
    virtual void MouseLeave();
    bool ClickEvents = true;

    /// Stores the value and repaints when it is a new one.
    template <class T>
    void Update(T& field, const std::type_identity_t<T>& value)
    {
        if (Store(field, value))
            update();
    }

    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool HandleInput(QEvent& event);
    void HandleButton(const QMouseEvent& event);
    void NoticeSize();
    void NoticeFocus(const QWidget* focused);
    void NoticeFont();

    friend TAlign AlignOf(const QWidget& widget);
    friend void SetAlignOf(QWidget& widget, TAlign align);

    TColor color_ = clBtnFace;
    std::optional<TFont> font_;
    std::optional<bool> showHint_;
    QSize wantedSize_;
    QSize knownSize_;
    QMetaObject::Connection focusWatch_;
    TAlign align_ = alNone;
    bool aligning_ = false;
    bool clicking_ = false;
    bool holdsFocus_ = false;
    bool pointerOver_ = false;

    friend class TPointerWatch;
    /// Runs `MouseEnter` or `MouseLeave` when the pointer has come or gone.
    void NoticePointer(bool over);
};

/// Whether the pointer is on the widget where the user sees it: with no other window over it and no modal
/// dialog blocking its window.
bool PointerRestsOn(const QWidget& widget);

/// These serve for any widget, Qt's own too. Alignment acts within a `TControl`, in the order top, bottom,
/// left, right, client, and among equals in the order of their positions.
TAlign AlignOf(const QWidget& widget);
void SetAlignOf(QWidget& widget, TAlign align);
void SetBoundsOf(QWidget& widget, const TRect& bounds);
/// Whether the widget shows when its parent does; unlike `QWidget::isVisible`, also before that.
bool IsShownWithParent(const QWidget& widget);
/// The children that are not windows of their own.
QWidgetList ChildControls(const QWidget& parent);

} // namespace pelmora
