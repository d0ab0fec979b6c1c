#pragma once
// The Appearance page of the schema properties dialog and of the
// application settings dialog: the font, colours and display switches of
// comments, tables and views and the line colour of foreign keys, over four
// udtObjectAppearance records its dialog holds. Every edit goes into the
// control and the record at once. What differs between the two dialogs
// (frame and Reset names, texts, what an edit marks, what Reset takes) is
// the variant it is built with; Reset asks its question here and leaves the
// rest to the dialog.
//
// Layout: CAppearancePage.ui (four group boxes top to bottom, Reset at the
// bottom right). Font and colour go through the common-dialog seam.

#include "udtObjectAppearance.h"

#include <QWidget>

#include <functional>
#include <memory>

class QFrame;
class QLineEdit;
class QPushButton;

namespace Ui {
class CAppearancePage;
}

// The records the page edits, in the order comment, foreign key, table, view.
struct udtAppearanceRecords {
    udtObjectAppearance* comment = nullptr;
    udtObjectAppearance* foreignKey = nullptr;
    udtObjectAppearance* table = nullptr;
    udtObjectAppearance* view = nullptr;
};

class CAppearancePage : public QWidget {
    Q_OBJECT
public:
    enum class Variant { SchemaProperties, ApplicationSettings };

    // edited runs after every edit of a record; reset after a Yes to the
    // Reset question.
    CAppearancePage(Variant variant, QWidget* parent = nullptr);
    ~CAppearancePage() override;

    void SetRecords(const udtAppearanceRecords& records) { m_records = records; }
    void SetHandlers(std::function<void()> edited, std::function<void()> reset);
    Ui::CAppearancePage* ui() const { return m_ui.get(); }
    QPushButton* ResetButton() const;

    // The built-in look of a fresh installation, over empty records.
    static void BuiltInAppearances(udtObjectAppearance& comment, udtObjectAppearance& foreignKey,
                                   udtObjectAppearance& table, udtObjectAppearance& view);
    // A font size as the size box shows it: up to seven significant digits,
    // no trailing zeros, the user's number format.
    static QString FontSizeText(float size);

    // Fills the comment, foreign-key and table controls, then the view's.
    void LoadCommentForeignKeyTable();
    void LoadView();
    void LoadFormControls();

    // The page's handlers, as the buttons and boxes run them.
    void EditFont(int kind);        // 0 comment, 2 table, 3 view
    void EditBackColor(int kind);   // 0 comment, 1 foreign key, 2 table, 3 view
    void btnReset_Click();

private:
    struct KindControls {
        QLineEdit* name = nullptr;
        QLineEdit* size = nullptr;
        QFrame* fontColor = nullptr;
        QFrame* backColor = nullptr;
    };
    KindControls Controls(int kind) const;
    udtObjectAppearance* Record(int kind) const;
    void LoadKind(int kind);
    void Edited();
    void LogFailure(const QString& procedure) const;

    std::unique_ptr<Ui::CAppearancePage> m_ui;
    Variant m_variant;
    udtAppearanceRecords m_records;
    std::function<void()> m_edited;
    std::function<void()> m_reset;
    bool m_loading = false;
};

// A colour swatch shows the colour (0x00BBGGRR) as its background.
void SetSwatchColor(QFrame* swatch, int32_t color);
int32_t SwatchColor(const QFrame* swatch);
