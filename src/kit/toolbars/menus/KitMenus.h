#pragma once

#include "kit/toolbars/menus/MenuStyler.h"
#include "platform/ui/Menus.h"

namespace pelmora::menus {

class TWindowList;

/// A styled menu as the stylers and the painting code see it.
class IKitMenuStylerHost {
public:
    virtual TMenu& GetMenu() const = 0;
    /// The assigned styler, or null.
    virtual TCustomKitMenuStyler* MenuStyler() const = 0;
    virtual void SetMenuStyler(TCustomKitMenuStyler* value) = 0;
    /// The assigned styler, or else the menu's private one.
    virtual TCustomKitMenuStyler& GetCurrentMenuStyler() const = 0;
    /// The images of disabled items, drawn as they are.
    virtual TImageList* DisabledImages() const = 0;
    /// Shows a change of the look.
    virtual void Refresh(bool remeasure) = 0;

protected:
    ~IKitMenuStylerHost() = default;
};

/// The host that a styled menu is, or that an item of one has; null for anything else.
IKitMenuStylerHost* GetMenuHost(const QObject* object);
/// Does nothing without a host.
void RefreshMenu(IKitMenuStylerHost* host, bool remeasure);

/// What the two styled menus share: the choice of the styler, and drawing with it. When the assigned styler
/// is destroyed the menu falls back to a private one.
class TKitMenuHost : public IKitMenuStylerHost, private IMenuPainter {
public:
    Q_DISABLE_COPY_MOVE(TKitMenuHost)

    TMenu& GetMenu() const override { return menu_; }
    TCustomKitMenuStyler* MenuStyler() const override { return assigned_; }
    void SetMenuStyler(TCustomKitMenuStyler* value) override;
    TCustomKitMenuStyler& GetCurrentMenuStyler() const override
    {
        return assigned_ ? *assigned_ : *internal_;
    }
    TImageList* DisabledImages() const override { return disabledImages_; }
    void SetDisabledImages(TImageList* value) { disabledImages_ = value; }
    void Refresh(bool remeasure) override;

    virtual std::uint32_t GetVersionNr() const { return 0x02050000; }
    QString Version() const;
    void SetVersion(const QString&) {}

protected:
    explicit TKitMenuHost(TMenu& menu);
    ~TKitMenuHost();

    IMenuPainter* StyledPainter() { return this; }

private:
    void CreateInternalMenuStyler();

    void MeasureItem(const TMenuItem& item, int& width, int& height) override;
    void DrawItem(const TMenuItem& item, TCanvas& canvas, const TRect& rect, const TRect& area,
                  TOwnerDrawState state) override;
    void DrawBar(TCanvas& canvas, const TRect& rect) override;
    void DrawPopup(TCanvas& canvas, const TRect& rect, const TRect& barItem) override;

    TMenu& menu_;
    TCustomKitMenuStyler* assigned_ = nullptr;
    std::unique_ptr<TCustomKitMenuStyler> internal_;
    QMetaObject::Connection assignedWatch_;
    QPointer<TImageList> disabledImages_;
};

/// A main menu that is drawn with a menu styler.
class TKitMainMenu : public TMainMenu, public TKitMenuHost {
    Q_OBJECT
    Q_PROPERTY(pelmora::menus::TCustomKitMenuStyler* MenuStyler READ MenuStyler WRITE SetMenuStyler)
    Q_PROPERTY(pelmora::TImageList* DisabledImages READ DisabledImages WRITE SetDisabledImages)
    Q_PROPERTY(QString Version READ Version WRITE SetVersion)

public:
    explicit TKitMainMenu(QWidget* owner = nullptr);
    ~TKitMainMenu() override;

    /// The bar is not redrawn until the outermost `EndUpdate`.
    void BeginUpdate();
    void EndUpdate();
    bool Updating() const { return updateCount_ > 0; }

    /// The item that ends with a list of the documents, when the menu's window has a `QMdiArea`.
    void SetWindowMenu(TMenuItem* item);

    void Refresh(bool remeasure) override;

protected:
    void MenuChanged() override;
    void showEvent(QShowEvent* event) override;

private:
    std::unique_ptr<TWindowList> windowList_;
    int updateCount_ = 0;
};

/// A popup menu that is drawn with a menu styler.
class TKitPopupMenu : public TPopupMenu, public TKitMenuHost {
    Q_OBJECT
    Q_PROPERTY(pelmora::menus::TCustomKitMenuStyler* MenuStyler READ MenuStyler WRITE SetMenuStyler)
    Q_PROPERTY(pelmora::TImageList* DisabledImages READ DisabledImages WRITE SetDisabledImages)
    Q_PROPERTY(QString Version READ Version WRITE SetVersion)

public:
    explicit TKitPopupMenu(QWidget* owner = nullptr);
    ~TKitPopupMenu() override;

    /// A menu without items does not open.
    void Popup(int x, int y) override;
    virtual void PopupAtPoint(QPoint point) { Popup(point.x(), point.y()); }
};

} // namespace pelmora::menus
