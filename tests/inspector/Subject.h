#pragma once

#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Persistent.h"
#include "platform/ui/Types.h"

#include <QImage>
#include <QWidget>

namespace pelmora::test {

/// An object with a property of every kind that the inspector tells apart.
class Subject : public QObject {
    Q_OBJECT
    Q_PROPERTY(int Count MEMBER Count)
    Q_PROPERTY(uchar Grain MEMBER Grain)
    Q_PROPERTY(pelmora::TColor Paint MEMBER Paint)
    Q_PROPERTY(bool Flag MEMBER Flag)
    Q_PROPERTY(pelmora::TAlign Align MEMBER Align)
    Q_PROPERTY(pelmora::TFontStyles Style MEMBER Style)
    Q_PROPERTY(double Ratio MEMBER Ratio)
    Q_PROPERTY(QString Text MEMBER Text)
    Q_PROPERTY(QChar Letter MEMBER Letter)
    Q_PROPERTY(qlonglong Big MEMBER Big)
    Q_PROPERTY(pelmora::test::Subject* Child READ Child)
    Q_PROPERTY(pelmora::TFont Font MEMBER Font)
    Q_PROPERTY(QImage Picture MEMBER Picture)
    Q_PROPERTY(int Fixed READ Fixed)

public:
    explicit Subject(const char* name, QObject* parent = nullptr) : QObject(parent)
    {
        setObjectName(QString::fromUtf8(name));
    }

    Subject* Child() const { return child_; }
    void SetChild(Subject* child) { child_ = child; }
    int Fixed() const { return 5; }

    int Count = 7;
    uchar Grain = 200;
    TColor Paint = clBtnFace;
    bool Flag = true;
    TAlign Align = alClient;
    TFontStyles Style = fsBold | fsUnderline;
    double Ratio = 0.1;
    QString Text = u"hello"_qs;
    QChar Letter = u'x';
    qlonglong Big = 9'000'000'000;
    TFont Font;
    QImage Picture;

private:
    Subject* child_ = nullptr;
};

/// A group of properties of a control.
class Settings : public TPersistent {
    Q_OBJECT
    Q_PROPERTY(int Width MEMBER Width)

public:
    using TPersistent::TPersistent;
    int Width = 3;
};

/// A widget that publishes one of Qt's properties under our name.
class SubjectWidget : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool Enabled READ isEnabled WRITE setEnabled)
};

} // namespace pelmora::test
