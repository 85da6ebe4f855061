/*
 * Builds and drives the curve settings frame that a view holds. buildPanel creates every control
 * once, hidden, and setPanelTexts sets the captions. openPanel loads a form into the controls and
 * shows the frame, and panelValues reads the edits back over the stored form. closePanel either
 * hides the frame or shows the check's message. buildPanel must run first, because every other
 * method dereferences the control pointers it sets.
 */
#include "views/ui/curve_settings_panel.h"

#include <QHBoxLayout>
#include <algorithm>

#include "app/ui/core_messages.h"

namespace vx {

void CurveSettingsPanel::buildPanel(QWidget* window, QWidget* heading, const QString& list_name,
                                    const std::function<void(QVBoxLayout*)>& extra_rows) {
    P_EIN_SK = new QFrame(window);
    P_EIN_SK->setObjectName(QStringLiteral("P_EIN_SK"));
    P_EIN_SK->setFrameShape(QFrame::Panel);
    P_EIN_SK->setAutoFillBackground(true);
    auto* el = new QVBoxLayout(P_EIN_SK);
    el->addWidget(heading);
    // The lambda writes each new caption and edit into the view's members through the reference
    // parameters.
    auto line = [&](QLabel*& label, QLineEdit*& edit, const char* name) {
        auto* row = new QHBoxLayout;
        label = new QLabel(P_EIN_SK);
        edit = new QLineEdit(P_EIN_SK);
        edit->setObjectName(QString::fromLatin1(name));
        row->addWidget(label);
        row->addWidget(edit);
        el->addLayout(row);
    };
    line(L_Max, Ein_MAX, "Ein_MAX");
    line(L_Min, Ein_MIN, "Ein_MIN");
    if (extra_rows) extra_rows(el);
    auto* gl = new QHBoxLayout;
    L_Gla = new QLabel(P_EIN_SK);
    smoothing_list = new QComboBox(P_EIN_SK);
    smoothing_list->setObjectName(list_name);
    // The list starts with all ten levels; openPanel refills it for each form it opens.
    fillSmoothingList(10);
    gl->addWidget(L_Gla);
    gl->addWidget(smoothing_list);
    el->addLayout(gl);
    L_EinMsg = new QLabel(P_EIN_SK);
    L_EinMsg->setStyleSheet(QStringLiteral("color: #b00000;"));
    L_EinMsg->setWordWrap(true);
    el->addWidget(L_EinMsg);
    auto* bl = new QHBoxLayout;
    BU_OK = new CommandButton(QStringLiteral("BU_OK"), P_EIN_SK);
    BU_NO = new CommandButton(QStringLiteral("BU_NO"), P_EIN_SK);
    bl->addWidget(BU_OK);
    bl->addWidget(BU_NO);
    el->addLayout(bl);
    P_EIN_SK->hide();
}

void CurveSettingsPanel::setPanelTexts(const QString& max, const QString& min,
                                       const QString& smoothing, const QString& ok,
                                       const QString& discard) {
    L_Max->setText(max);
    L_Min->setText(min);
    L_Gla->setText(smoothing);
    BU_OK->setText(ok);
    BU_NO->setText(discard);
}

void CurveSettingsPanel::fillSmoothingList(int entries) {
    static const char* const kLevels[] = {"   0",    "   3 SEC", "   5 SEC", " 10 SEC", " 15 SEC",
                                          " 20 SEC", " 30 SEC",  "  1 MIN",  "  2 MIN", "  4 MIN"};
    smoothing_list->clear();
    // entries is clamped to 1..10, so the loop never reads past kLevels; 0 or a negative count
    // still gives one entry, and 15 gives ten.
    for (int i = 0; i < std::clamp(entries, 1, 10); ++i)
        smoothing_list->addItem(QString::fromLatin1(kLevels[i]));
}

void CurveSettingsPanel::openPanel(const CurveSettingsForm& form) {
    panel_form = form;
    Ein_MAX->setText(QString::fromStdString(form.max_text).trimmed());
    L_Min->setVisible(form.has_min);
    Ein_MIN->setVisible(form.has_min);
    Ein_MIN->setReadOnly(form.min_read_only);
    Ein_MIN->setText(QString::fromStdString(form.min_text).trimmed());
    L_Gla->setVisible(form.has_smoothing);
    smoothing_list->setVisible(form.has_smoothing);
    // A form whose entry count is zero or less gets all ten levels.
    fillSmoothingList(form.smoothing_entries > 0 ? form.smoothing_entries : 10);
    // The stored level is clamped into the list; e.g. level 9 with seven entries selects index 6.
    smoothing_list->setCurrentIndex(
        std::clamp(form.smoothing_level, 0, std::max(0, smoothing_list->count() - 1)));
    L_EinMsg->clear();
    P_EIN_SK->adjustSize();
    P_EIN_SK->show();
    P_EIN_SK->raise();
}

CurveSettingsForm CurveSettingsPanel::panelValues() const {
    // Fields the panel does not edit come from the form it was opened with, or from defaults if
    // there is none; the minimum text is read even while its row is hidden.
    CurveSettingsForm f = panel_form.value_or(CurveSettingsForm{});
    f.max_text = Ein_MAX->text().toStdString();
    f.min_text = Ein_MIN->text().toStdString();
    f.smoothing_level = smoothing_list->currentIndex();
    return f;
}

bool CurveSettingsPanel::closePanel(const FormCheck& check) {
    if (!check.ok) {
        // The panel stays open for correction; openPanel clears the message the next time.
        L_EinMsg->setText(CoreMessage(check.message));
        return false;
    }
    P_EIN_SK->hide();
    return true;
}

}  // namespace vx
