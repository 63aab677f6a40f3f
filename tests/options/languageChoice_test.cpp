// The language chosen in Options is kept in the settings file and taken at the next start:
// the open windows keep theirs, and the dialog says so.
#include "options/languageChoice.h"
#include "tests/options/OptionsFixture.h"

namespace {

class LanguageChoiceTest : public OptionsTest
{
protected:
    // Finds the entry by its item data, the language code, so the test does not depend on
    // captions. A code that is not in the list gives row -1, and the expectation then fails by
    // name. The returned result is that of pressing OK, so a step can end with this call.
    static int Pick(TfOptions& d, const QString& language)
    {
        const int row = d.cbLanguage->findData(language);
        EXPECT_GE(row, 0) << language.toStdString();
        d.cbLanguage->setCurrentIndex(row);
        return Ok(d);
    }
};

TEST_F(LanguageChoiceTest, AChosenLanguageIsKeptAndAppliesAtTheNextStart)
{
    const QString nextStart = QStringLiteral("The new language is used from the next start of Dialnook.");
    Start();
    Open([](TfOptions& d) {
        EXPECT_EQ(d.cbLanguage->currentData().toString(), "") << "the system's language until one is chosen";
        EXPECT_EQ(d.cbLanguage->itemText(d.cbLanguage->findData("bg")), QString::fromUtf8("Български"));
        return Pick(d, "bg");
    });
    EXPECT_TRUE(SettingsFile().contains("language=bg\n")) << SettingsFile().toStdString();
    EXPECT_EQ(TLanguageChoice::Stored(shop.file(".ini")), "bg");
    EXPECT_EQ(boxes.texts(), QStringList({nextStart}));
    EXPECT_EQ(options->btnOk->text(), "OK") << "the open windows keep their language";

    Open([](TfOptions& d) {
        EXPECT_EQ(d.cbLanguage->currentData().toString(), "bg");
        return Ok(d);
    });
    // The recorded boxes are not cleared between openings, so a size of 1 still counts the notice
    // of the first change and shows that the second OK added none.
    EXPECT_EQ(boxes.texts().size(), 1) << "nothing to say when the language stays";

    Open([](TfOptions& d) { return Pick(d, ""); });
    EXPECT_TRUE(SettingsFile().contains("language=\n")) << SettingsFile().toStdString();
    // Leaving "bg" is a change again, so the same notice comes a second time.
    EXPECT_EQ(boxes.texts(), QStringList({nextStart, nextStart}));
}

}
