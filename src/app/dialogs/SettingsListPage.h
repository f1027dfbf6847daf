#pragma once

#include "app/dialogs/FDialogName.h"
#include "model/ObjectList.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ReorderListBox.h"
#include "platform/ui/Strings.h"
#include "platform/ui/Widgets.h"

#include <QFormLayout>
#include <QPushButton>
#include <QScopedValueRollback>

namespace pelmora {

/// A page of the settings dialog that edits a list of definitions: their names, in an order that the user can
/// change, beside the details of the selected one. A detail is stored as soon as it changes, and only then.
template <class Definitions, class Definition>
class TSettingsListPage : public QWidget {
public:
    bool Changed() const { return changed_; }

    /// The definitions can still be looked through, but not changed.
    void SetReadOnly()
    {
        readOnly_ = true;
        add_->setEnabled(false);
        remove_->setEnabled(false);
        ShowSelected();
    }

    void FillList()
    {
        list_->clear();
        for (const Definition& definition : definitions_)
            list_->addItem(ToShownText(NormaliseName(definition.Name)));
        list_->setCurrentRow(0);
        ShowSelected();
    }

protected:
    struct TNames {
        QString Noun;
        const char* List;
        const char* AddButton;
        const char* DeleteButton;
        const char* Details;
    };

    TSettingsListPage(Definitions& definitions, const TNames& names)
        : definitions_(definitions), noun_(names.Noun), list_(Named<TReorderListBox>(names.List, this))
    {
        add_ = Named<QPushButton>(names.AddButton, u"&Add"_qs, this);
        remove_ = Named<QPushButton>(names.DeleteButton, u"&Delete"_qs, this);
        details_ = Named<QFrame>(names.Details, this);
        details_->setFrameShape(QFrame::StyledPanel);
        form_ = new QFormLayout(details_);

        auto* grid = new QGridLayout(this);
        grid->addWidget(list_, 0, 0, 1, 2);
        grid->addWidget(add_, 1, 0);
        grid->addWidget(remove_, 1, 1);
        grid->addWidget(details_, 0, 2, 2, 1);
        grid->setColumnStretch(2, 1);
        list_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);

        Connect(list_, &QListWidget::currentRowChanged, this, [this] { ShowSelected(); });
        Connect(list_, &TReorderListBox::OnDragDrop, this, &TSettingsListPage::Move);
        Connect(add_, &QPushButton::clicked, this, &TSettingsListPage::Add);
        Connect(remove_, &QPushButton::clicked, this, &TSettingsListPage::Delete);
    }

    virtual void ShowDetails(const Definition& definition) = 0;
    virtual void SetUpNew(Definition&) {}
    /// Why the definition must stay; empty when it may go.
    virtual QString DeleteRefusal(const Definition& definition) const = 0;

    const Definitions& List() const { return definitions_; }
    QFormLayout& Form() { return *form_; }
    void Select(int index) { list_->setCurrentRow(index); }

    /// Stores what `value` returns in a field of the selected definition whenever the user changes the
    /// control.
    template <class Control, class Signal, class Field, class Value>
    void Bind(Control* control, Signal changed, Field Definition::*field, Value value)
    {
        Connect(control, changed, this, [=, this] {
            if (Definition* selected = Selected(); selected && !updating_) {
                selected->*field = std::invoke(value, *control);
                changed_ = true;
            }
        });
    }

private:
    Definition* Selected() const
    {
        const int row = list_->currentRow();
        return definitions_.IndexInRange(row) ? &definitions_.GetItems(row) : nullptr;
    }

    void ShowSelected()
    {
        const QScopedValueRollback updating(updating_, true);
        const Definition* selected = Selected();
        details_->setEnabled(selected && !readOnly_);
        if (selected)
            ShowDetails(*selected);
    }

    void ListChanged()
    {
        changed_ = true;
        FillList();
    }

    void Move(int from, int to)
    {
        if (readOnly_)
            return;
        definitions_.Move(from, to);
        ListChanged();
    }

    void Add()
    {
        std::string name;
        if (TFormDialogName::AskName(this, u"Enter the name of the new %1:"_qs.arg(noun_), name) != mrOk)
            return;
        if (definitions_.FindByName(name)) {
            Beep();
            ShowMessage(
                u"ERROR:\r\rCan not add %1\rbecause the %2 already exists."_qs.arg(ToQString(name), noun_));
            return;
        }
        Definition& added = definitions_.Add();
        added.Name = name;
        SetUpNew(added);
        ListChanged();
        Select(definitions_.Count() - 1);
    }

    void Delete()
    {
        const Definition* selected = Selected();
        if (!selected)
            return;
        Beep();
        const QString question = u"Delete %1 %2?"_qs.arg(noun_, ToQString(selected->Name));
        if (const QString refusal = DeleteRefusal(*selected); !refusal.isEmpty()) {
            ShowMessage(refusal);
        } else if (MessageDlg(question, mtConfirmation, {mrYes, mrNo}) == mrYes) {
            definitions_.Remove(*selected);
            ListChanged();
        }
    }

    Definitions& definitions_;
    QString noun_;
    TReorderListBox* list_;
    QPushButton* add_;
    QPushButton* remove_;
    QFrame* details_;
    QFormLayout* form_;
    bool updating_ = false;
    bool changed_ = false;
    bool readOnly_ = false;
};

} // namespace pelmora
