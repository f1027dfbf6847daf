#pragma once

#include "app/exchange/formats/Template.h"
#include "platform/ui/Dialogs.h"

class QComboBox;
class QGridLayout;
class QLineEdit;
class QPushButton;

namespace pelmora {

class TReorderListBox;

/// What the import and the export window share: a file, a category, the delimiters and the order of the
/// columns. The open book's attributes and categories must not change while the window lives.
class TFormExchange : public TForm {
protected:
    /// The texts and names in which the two windows differ.
    struct TWording {
        QString Caption;
        /// As designed, with the window's frame.
        QSize OuterSize;
        QString FileLabel;
        const char* FileEdit;
        QString CategoryHelp;
        QString SeparatorHelp;
        QString QualifierHelp;
        QString ListHelp;
        /// The word for a field without an attribute.
        QString Placeholder;
        const char* StartButton;
        QString StartCaption;
    };

    TFormExchange(const TWording& wording, QWidget* owner);

    virtual std::optional<QString> ChooseFile(const QString& folder) = 0;
    virtual void Start() = 0;

    /// Puts a row of further controls above all others.
    void AddTopRow(const QString& label, QLayout* controls);
    void FillCategories(bool withSearchResults);
    void EnableDelimiters(bool enabled);

    /// Shows the choices of a template. When it cannot be read the user is told, and starts afresh.
    void ShowTemplate(const std::filesystem::path& file, const TTemplateTags& tags);
    TExchangeTemplate Choices() const;
    std::string FileName() const;
    void SetFileName(std::string_view name);

    /// False, after asking for one, when no category is chosen.
    bool RequireCategory() const;
    static void Complain(const QString& message);

private:
    void AddFileRow(const TWording& wording);
    QComboBox* AddComboRow(int row, const char* name, const QString& label, const QString& help);
    void AddListRow(const QString& help);
    void AddButtonRow(const TWording& wording);
    QPushButton* NewButton(const char* name, const QString& caption, void (TFormExchange::*click)());
    void InsertColumn(int row, const TColumn& column);
    TColumn ColumnAt(int row) const;
    int SelectedRow() const;

    void ButtonInputfileClick();
    void ButtonAddClick();
    void ButtonDeleteClick();
    void ButtonCloseClick();
    void ListboxAttributesDragDrop(int from, int to);

    QString placeholder_;
    QGridLayout* grid_;
    QLineEdit* file_ = nullptr;
    QComboBox* categories_ = nullptr;
    QComboBox* separator_ = nullptr;
    QComboBox* qualifier_ = nullptr;
    TReorderListBox* columns_ = nullptr;
};

} // namespace pelmora
