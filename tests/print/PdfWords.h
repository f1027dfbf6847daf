#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QString>

#include <filesystem>
#include <string>
#include <vector>

namespace pelmora::test {

/// A word of a PDF file as a reader finds it: its page from 0 and its top left corner in millimetres.
struct PdfWord {
    int Page = 0;
    double X = 0;
    double Y = 0;
    std::string Text;
};

/// A page of a PDF file, in millimetres.
struct PdfPage {
    double Width = 0;
    double Height = 0;
};

/// Reads the words and the pages of a PDF file with a PDF reader of the system.
struct PdfText {
    explicit PdfText(const std::filesystem::path& file)
    {
        QProcess reader;
        reader.start(u"pdftotext"_qs, {u"-bbox"_qs, QString::fromStdString(file.string()), u"-"_qs});
        reader.waitForFinished();
        const QString html = QString::fromUtf8(reader.readAllStandardOutput());
        constexpr double kMillimetresPerPoint = 25.4 / 72;
        static const QRegularExpression tag(QStringLiteral(
            R"re(<page width="([\d.]+)" height="([\d.]+)">|<word xMin="([\d.]+)" yMin="([\d.]+)"[^>]*>([^<]*)</word>)re"));
        for (auto match = tag.globalMatch(html); match.hasNext();) {
            const QRegularExpressionMatch found = match.next();
            if (found.capturedLength(1) > 0) {
                Pages.push_back({found.captured(1).toDouble() * kMillimetresPerPoint,
                                 found.captured(2).toDouble() * kMillimetresPerPoint});
            } else {
                Words.push_back(
                    {static_cast<int>(Pages.size()) - 1, found.captured(3).toDouble() * kMillimetresPerPoint,
                     found.captured(4).toDouble() * kMillimetresPerPoint, found.captured(5).toStdString()});
            }
        }
    }

    /// The first word of that text; a word on no page when there is none.
    PdfWord Find(const std::string& text) const
    {
        for (const PdfWord& word : Words) {
            if (word.Text == text)
                return word;
        }
        return {-1, 0, 0, text};
    }

    std::vector<PdfPage> Pages;
    std::vector<PdfWord> Words;
};

} // namespace pelmora::test
