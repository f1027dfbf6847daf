#include "inspector/PropInfo.h"

#include "platform/system/Exception.h"

#include "Subject.h"
#include "support/ui/Ui.h"

namespace pelmora::test {
namespace {

using inspector::PropertiesOf;
using inspector::TPropertyRef;
using inspector::ValueFromText;
using inspector::ValueText;

TPropertyRef PropertyOf(QObject& object, const char* name)
{
    for (const TPropertyRef& property : PropertiesOf(object))
        if (qstrcmp(property.Property.name(), name) == 0)
            return property;
    throw std::runtime_error(std::string("No property ") + name);
}

QString Shown(const TPropertyRef& property)
{
    return ValueText(property.Property, property.Read());
}

/// Writes the text as the inspector's editor does.
void Enter(const TPropertyRef& property, const QString& text)
{
    if (const std::optional<QVariant> value = ValueFromText(property.Property, text))
        property.Write(*value);
}

TEST(Properties, EachKindShowsItsValueAsText)
{
    Subject subject("subject");
    Subject child("child");
    subject.SetChild(&child);
    const std::pair<const char*, QString> cases[] = {
        {"Count", u"7"_qs},          {"Grain", u"200"_qs},         {"Paint", u"-16777201"_qs},
        {"Flag", u"True"_qs},        {"Align", u"alClient"_qs},    {"Style", u"[fsBold,fsUnderline]"_qs},
        {"Ratio", u"0.1"_qs},        {"Text", u"hello"_qs},        {"Letter", u"x"_qs},
        {"Big", u"9000000000"_qs},   {"Child", u"(Subject)"_qs},   {"Font", u"(TFont)"_qs},
        {"Picture", u"(QImage)"_qs}, {"objectName", u"subject"_qs}};
    for (const auto& [name, text] : cases)
        EXPECT_EQ(Shown(PropertyOf(subject, name)), text) << name;
}

TEST(Properties, TextsConvertToTheKindOfTheProperty)
{
    const struct {
        const char* Name;
        QString Typed;
        QString Shown;
    } cases[] = {{"Count", u" -12"_qs, u"-12"_qs},
                 {"Count", u"$1F"_qs, u"31"_qs},
                 {"Grain", u"255"_qs, u"255"_qs},
                 {"Paint", u"255"_qs, u"255"_qs},
                 {"Paint", u"4278190095"_qs, u"-16777201"_qs},
                 {"Flag", u"false"_qs, u"False"_qs},
                 {"Align", u"altop"_qs, u"alTop"_qs},
                 {"Ratio", u"2.5"_qs, u"2.5"_qs},
                 {"Text", u"a b"_qs, u"a b"_qs},
                 {"Big", u"-5"_qs, u"-5"_qs}};
    for (const auto& each : cases) {
        Subject subject("subject");
        const TPropertyRef property = PropertyOf(subject, each.Name);
        Enter(property, each.Typed);
        EXPECT_EQ(Shown(property), each.Shown) << each.Name << " " << each.Typed.toStdString();
    }
}

TEST(Properties, AValueThatDoesNotConvertThrowsAndChangesNothing)
{
    const std::pair<const char*, QString> cases[] = {
        {"Count", u"abc"_qs}, {"Count", u"3000000000"_qs}, {"Grain", u"256"_qs},
        {"Grain", u"-1"_qs},  {"Flag", u"yes"_qs},         {"Align", u"alMiddle"_qs},
        {"Ratio", u"1,5"_qs}, {"Paint", u"4294967296"_qs}, {"Big", u"12abc"_qs}};
    for (const auto& [name, text] : cases) {
        Subject subject("subject");
        const TPropertyRef property = PropertyOf(subject, name);
        const QString before = Shown(property);
        EXPECT_THROW(Enter(property, text), Exception) << name << " " << text.toStdString();
        EXPECT_EQ(Shown(property), before);
    }
}

TEST(Properties, SetsCharactersObjectsAndReadOnlyPropertiesAreNotWritten)
{
    Subject subject("subject");
    for (const char* name : {"Style", "Letter", "Child", "Font", "Picture"})
        EXPECT_FALSE(ValueFromText(PropertyOf(subject, name).Property, u"[]"_qs)) << name;
    const TPropertyRef fixed = PropertyOf(subject, "Fixed");
    EXPECT_FALSE(fixed.Writable());
    EXPECT_THROW(fixed.Write(9), Exception);
}

TEST(Properties, AGroupHeldByValueIsWrittenBackWhole)
{
    Subject subject("subject");
    const TPropertyRef font = PropertyOf(subject, "Font");
    EXPECT_TRUE(font.Expandable());
    std::vector<QString> names;
    for (const TPropertyRef& child : font.Children())
        names.push_back(QString::fromUtf8(child.Property.name()));
    EXPECT_EQ(names, (std::vector{u"Charset"_qs, u"Color"_qs, u"Height"_qs, u"Name"_qs, u"Pitch"_qs,
                                  u"Size"_qs, u"Style"_qs}));
    const TPropertyRef color = font.Children()[1];
    Enter(color, u"255"_qs);
    EXPECT_EQ(subject.Font.Color, clRed);
    EXPECT_EQ(Shown(color), u"255"_qs);
    EXPECT_EQ(subject.Font.Name, TFont().Name);
}

TEST(Properties, ObjectsExpandIntoTheirOwnProperties)
{
    Subject subject("subject");
    const TPropertyRef child = PropertyOf(subject, "Child");
    EXPECT_FALSE(child.Expandable());
    Subject inner("inner");
    subject.SetChild(&inner);
    ASSERT_TRUE(child.Expandable());
    EXPECT_EQ(child.ValueObject(), &inner);
    for (const TPropertyRef& property : child.Children())
        if (qstrcmp(property.Property.name(), "Flag") == 0)
            Enter(property, u"False"_qs);
    EXPECT_FALSE(inner.Flag);
    for (const char* name : {"Count", "Picture"})
        EXPECT_FALSE(PropertyOf(subject, name).Expandable()) << name;
}

TEST(Properties, AreSortedAndOursHideQtsOfTheSameName)
{
    SubjectWidget widget;
    std::vector<QString> names;
    for (const TPropertyRef& property : PropertiesOf(widget))
        names.push_back(QString::fromUtf8(property.Property.name()));
    EXPECT_THAT(names, testing::Contains(u"Enabled"_qs));
    EXPECT_THAT(names, testing::Not(testing::Contains(u"enabled"_qs)));
    EXPECT_THAT(names, testing::Contains(u"geometry"_qs));
    EXPECT_TRUE(std::ranges::is_sorted(names, [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    }));
}

TEST(Properties, ReadNothingOnceTheirObjectIsGone)
{
    auto subject = std::make_unique<Subject>("subject");
    const TPropertyRef count = PropertyOf(*subject, "Count");
    subject.reset();
    EXPECT_FALSE(count.Alive());
    EXPECT_FALSE(count.Read().isValid());
    EXPECT_THROW(count.Write(1), Exception);
}

} // namespace
} // namespace pelmora::test
