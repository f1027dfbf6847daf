#include "platform/ui/Strings.h"

#include "platform/system/Text.h"

namespace pelmora {

QString ToQString(std::string_view bytes)
{
    return QString::fromStdString(ToUtf8(bytes));
}

std::string ToBytes(const QString& text)
{
    return text.toStdString();
}

QString StripHotkey(const QString& caption)
{
    QString text;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && ++i == caption.size())
            break;
        text += caption[i];
    }
    return text;
}

int HotkeyIndex(const QString& caption)
{
    int index = 0;
    for (qsizetype i = 0; i + 1 < caption.size(); ++i, ++index)
        if (caption[i] == u'&' && caption[++i] != u'&')
            return index;
    return -1;
}

bool IsAccel(QChar key, const QString& caption)
{
    const int index = HotkeyIndex(caption);
    return index >= 0 && StripHotkey(caption).at(index).toUpper() == key.toUpper();
}

QString EscapeHotkey(QString text)
{
    return text.replace(u'&', u"&&"_qs);
}

QString ElideMiddle(const QString& text, qsizetype longest)
{
    if (text.size() <= longest)
        return text;
    // A character outside the basic plane is two code units, which must stay together.
    const qsizetype kept = longest - 1;
    qsizetype headEnd = kept - kept / 2;
    qsizetype tailStart = text.size() - kept / 2;
    if (text[headEnd].isLowSurrogate())
        --headEnd;
    if (tailStart < text.size() && text[tailStart].isLowSurrogate())
        ++tailStart;
    return text.first(headEnd) + QChar(0x2026) + text.sliced(tailStart);
}

QString ElideEnd(const QString& text, qsizetype longest)
{
    if (text.size() <= longest)
        return text;
    return text.first(longest - (text[longest].isLowSurrogate() ? 1 : 0)) + QChar(0x2026);
}

QString ToShownText(std::string_view bytes, qsizetype longest)
{
    return ElideMiddle(ToQString(bytes), longest);
}

QString ToShownText(const QString& text, qsizetype longest)
{
    return ElideMiddle(text, longest);
}

QString ShownMessage(const QString& text)
{
    QStringList lines;
    for (const QStringView line : QStringView(text).split(u'\n')) {
        if (lines.size() == kLongestMessage) {
            lines.append(QString(QChar(0x2026)));
            break;
        }
        lines.append(ElideMiddle(line.toString(), kLongestCaption));
    }
    return lines.join(u'\n');
}

QString VersionText(std::uint32_t number)
{
    return u"%1.%2.%3.%4"_qs.arg(number >> 24)
        .arg(number >> 16 & 255)
        .arg(number >> 8 & 255)
        .arg(number & 255);
}

} // namespace pelmora
