#include "print/MVPaperDimensions.h"
#include "support/ui/Ui.h"

#include <gmock/gmock.h>

namespace pelmora::test {

namespace {

using P = TMVPaperDimensions;

class PaperDimensions : public testing::Test {
protected:
    PaperDimensions()
    {
        TMVPrintUtils::ListPrinters = [this] { return printers; };
        TMVPrintUtils::ListForms = [this](const QString&) { return forms; };
    }
    ~PaperDimensions() override
    {
        TMVPrintUtils::ListPrinters = nullptr;
        TMVPrintUtils::ListForms = nullptr;
        TMVPrintUtils::SetCurrentPrinter({});
    }

    QStringList printers{u"Office"_qs};
    std::vector<TPaperForm> forms{{u"Letter"_qs, 215900, 279400},
                                  {u"Tiny"_qs, 10, 5000},
                                  {u"Strip"_qs, 5000, 10},
                                  {u"A4"_qs, 210000, 297000}};
    TMVPaperDimensions paper;
};

TEST(MulDiv, RoundsHalvesAwayFromZero)
{
    EXPECT_EQ(MulDiv(127, 1, 254), 1);
    EXPECT_EQ(MulDiv(-127, 1, 254), -1);
    EXPECT_EQ(MulDiv(126, 1, 254), 0);
    EXPECT_EQ(MulDiv(127, -1, 254), -1);
    EXPECT_EQ(MulDiv(2'000'000'000, 1440, 2540), 1'133'858'268);
    EXPECT_EQ(MulDiv(5, 5, 0), -1);
}

TEST(ConvertUnits, GoesBetweenEveryPairOfUnits)
{
    struct Case {
        int Value;
        int Target;
        int Source;
        int Expected;
    };
    const Case cases[] = {
        {2540, P::uThousandthInch, P::uHundredthMM, 1000},
        {2540, P::uPoints, P::uHundredthMM, 72},
        {2540, P::uTwips, P::uHundredthMM, 1440},
        {2540, P::uPixels, P::uHundredthMM, 96},
        {96, P::uHundredthMM, P::uPixels, 2540},
        {254, P::uHundredthMM, P::uTenthMM, 2540},
        {100, P::uTenthMM, P::uHundredthInch, 254},
        {1440, P::uPoints, P::uTwips, 72},
        {3, P::uTwips, P::uPoints, 60},
        // These three truncate.
        {1999, P::uTenthMM, P::uHundredthMM, 199},
        {19, P::uHundredthInch, P::uThousandthInch, 1},
        {39, P::uPoints, P::uTwips, 1},
        // The rest round.
        {38, P::uHundredthInch, P::uTenthMM, 15},
        // Nothing to do, or nothing known.
        {5, P::uPoints, P::uPoints, 5},
        {5, 8, P::uHundredthMM, 5},
        {5, P::uHundredthMM, -1, 5},
        {5, P::uHundredthMM, P::uZoomedPixels, 5},
    };
    const TMVPaperDimensions paper;
    for (const Case& c : cases)
        EXPECT_EQ(paper.ConvertUnits(c.Value, 96, c.Target, c.Source), c.Expected)
            << c.Value << " from " << c.Source << " to " << c.Target;
}

TEST(ConvertUnits, AnInchIsAsManyZoomedPixelsFromEveryUnit)
{
    TMVPaperDimensions paper;
    paper.Zoom = 1.5;
    const std::pair<int, int> inches[] = {
        {P::uPixels, 96},           {P::uTenthMM, 254}, {P::uHundredthMM, 2540}, {P::uHundredthInch, 100},
        {P::uThousandthInch, 1000}, {P::uTwips, 1440},  {P::uPoints, 72}};
    for (const auto& [unit, inch] : inches)
        EXPECT_EQ(paper.ConvertUnits(inch, 96, P::uZoomedPixels, unit), 144) << unit;
}

TEST_F(PaperDimensions, LetterIsAsLargeOnScreenAsAtNinetySixPixelsToTheInch)
{

    EXPECT_EQ(QSize(paper.GetWidthPixels(), paper.GetHeightPixels()), QSize(816, 1056));
    paper.Zoom = 2;
    EXPECT_EQ(QSize(paper.GetWidthPixels(), paper.GetHeightPixels()), QSize(1632, 2112));
    paper.Landscape = true;
    EXPECT_EQ(QSize(paper.GetWidthPixels(), paper.GetHeightPixels()), QSize(2112, 1632));
    EXPECT_DOUBLE_EQ(paper.GetWidthMM(), 279.4);
    EXPECT_DOUBLE_EQ(paper.GetHeightInch(), 8.5);
}

TEST_F(PaperDimensions, ListsThePrintersFormsThatArePaper)
{
    EXPECT_TRUE(paper.LoadForms());
    EXPECT_EQ(paper.FormNames, (QStringList{u"Letter"_qs, u"A4"_qs}));
}

TEST_F(PaperDimensions, SelectsAFormByItsNameInAnyCase)
{
    paper.LoadForms();
    EXPECT_TRUE(paper.SelectForm(u"a4"_qs, true));
    EXPECT_EQ(paper.GetWidth(), 29700);
    EXPECT_EQ(paper.GetHeight(), 21000);
    EXPECT_EQ(paper.GetPaperCode(), 2);

    EXPECT_FALSE(paper.SelectForm(u"Folio"_qs, false));
    EXPECT_EQ(paper.GetWidth(), 21000);
    EXPECT_EQ(paper.GetHeight(), 29700);
    EXPECT_EQ(paper.GetPaperCode(), 0);
}

TEST_F(PaperDimensions, WithoutPrinterNothingIsFoundAndTheSizeStays)
{
    printers.clear();
    EXPECT_FALSE(TMVPrintUtils::PrinterInstalled());
    EXPECT_FALSE(paper.LoadForms());
    EXPECT_TRUE(paper.FormNames.isEmpty());
    EXPECT_FALSE(paper.SelectForm(u"A4"_qs, false));
    EXPECT_EQ(paper.GetWidth(), 21590);
}

TEST(PrintUtils, ThePdfFileIsAlwaysAPrinterWithTheCommonForms)
{
    const QStringList printers = TMVPrintUtils::Printers();
    ASSERT_FALSE(printers.isEmpty());
    EXPECT_EQ(printers.back(), TMVPrintUtils::PdfPrinterName());
    QStringList names;
    for (const TPaperForm& form : TMVPrintUtils::Forms(TMVPrintUtils::PdfPrinterName())) {
        names << form.Name;
        if (form.Name == u"A4"_qs) {
            EXPECT_EQ(QSize(form.Width, form.Height), QSize(210000, 297000));
        }
    }
    EXPECT_THAT(names, testing::IsSupersetOf({u"Letter"_qs, u"Legal"_qs, u"A4"_qs, u"A5"_qs}));
}

} // namespace

} // namespace pelmora::test
