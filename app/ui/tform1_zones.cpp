// The main window's training-zone editor and its colour panel.
#include <QColorDialog>
#include <QMouseEvent>
#include <QProgressDialog>

#include "app/ui/tform1.h"
#include "app/zone_editor.h"
#include "app/zone_refresh.h"

namespace vx {

namespace {

QColor ColourOf(std::int32_t c) {
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

void SetZoneName(ZoneName& n, const QString& text) {
    const QByteArray bytes = text.left(5).toLatin1();
    n.fill(0);
    for (int i = 0; i < bytes.size() && i < 5; ++i) n[static_cast<std::size_t>(i)] = bytes[i];
}

// Clicking a zone name opens the name field over it.
class ZoneNameLabel : public QLabel {
  public:
    ZoneNameLabel(QWidget* parent, std::function<void(QLabel*)> clicked)
        : QLabel(parent), clicked_(std::move(clicked)) {
        setFrameShape(QFrame::Panel);
        setCursor(Qt::IBeamCursor);
    }

  protected:
    void mousePressEvent(QMouseEvent*) override { clicked_(this); }

  private:
    std::function<void(QLabel*)> clicked_;
};

}  // namespace

// Builds the hidden zone-editor panel with fixed geometry; showZoneEditor shows it. Rows sit at y
// = 44 + k * 28, so row 6 (y = 212) holds zone A's name label with its from and to fields GLS_E11
// and GLS_E12 in place of a GLS_E field.
void TForm1::buildZoneEditor() {
    P_GLS = new QFrame(Central);
    P_GLS->setObjectName(QStringLiteral("P_GLS"));
    P_GLS->setGeometry(0, 0, 520, 264);
    CB_SEL_ART = new QComboBox(P_GLS);
    CB_SEL_ART->setObjectName(QStringLiteral("CB_SEL_ART"));
    CB_SEL_ART->setGeometry(10, 8, 190, 26);
    CB_SEL_ART->addItems({QStringLiteral("POWER  "), QStringLiteral("PULS      RAD"),
                          QStringLiteral("PULS      LAUFEN ")});
    L_Threshold = new QLabel(P_GLS);
    L_Threshold->setGeometry(220, 8, 80, 26);
    GLS_E0 = new QLineEdit(P_GLS);
    GLS_E0->setObjectName(QStringLiteral("GLS_E0"));
    GLS_E0->setGeometry(300, 8, 70, 26);
    GLS_RB1 = new QRadioButton(QStringLiteral("%"), P_GLS);
    GLS_RB1->setObjectName(QStringLiteral("GLS_RB1"));
    GLS_RB1->setGeometry(390, 8, 50, 26);
    GLS_RB1->setChecked(true);
    GLS_RB2 = new QRadioButton(QStringLiteral("ABSOLUT"), P_GLS);
    GLS_RB2->setObjectName(QStringLiteral("GLS_RB2"));
    GLS_RB2->setGeometry(440, 8, 80, 26);
    // One shared E_Text serves every name label: it is moved over the clicked label, and the label
    // is kept in the "label" property so the textEdited handler knows which label to update.
    auto name_clicked = [this](QLabel* label) {
        E_Text->setGeometry(label->geometry());
        E_Text->setText(label->text());
        E_Text->setProperty("label", QVariant::fromValue(static_cast<QObject*>(label)));
        E_Text->show();
        E_Text->raise();
        E_Text->setFocus();
    };
    // LT[0..5] are zones 1 to 6 (LT_01..LT_06), LT[6] is zone A (LT_0A).
    for (int k = 0; k < 7; ++k) {
        LT[k] = new ZoneNameLabel(P_GLS, name_clicked);
        LT[k]->setObjectName(k < 6 ? QStringLiteral("LT_0%1").arg(k + 1) : QStringLiteral("LT_0A"));
        LT[k]->setGeometry(10, 44 + k * 28, 80, 24);
    }
    for (int k = 0; k < 6; ++k) {
        GLS_E[k] = new QLineEdit(P_GLS);
        GLS_E[k]->setObjectName(QStringLiteral("GLS_E%1").arg(k + 1));
        GLS_E[k]->setGeometry(100, 44 + k * 28, 70, 24);
    }
    GLS_E11 = new QLineEdit(P_GLS);
    GLS_E11->setObjectName(QStringLiteral("GLS_E11"));
    GLS_E11->setGeometry(100, 44 + 6 * 28, 70, 24);
    GLS_E12 = new QLineEdit(P_GLS);
    GLS_E12->setObjectName(QStringLiteral("GLS_E12"));
    GLS_E12->setGeometry(180, 44 + 6 * 28, 70, 24);
    E_Text = new QLineEdit(P_GLS);
    E_Text->setObjectName(QStringLiteral("E_Text"));
    // Five characters, the same number SetZoneName keeps.
    E_Text->setMaxLength(5);
    E_Text->hide();
    E_Text->installEventFilter(this);
    L_Wait = new QLabel(P_GLS);
    L_Wait->setGeometry(280, 120, 220, 30);
    L_Wait->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold;"));
    L_Wait->hide();
    GLS_OK = new QPushButton(P_GLS);
    GLS_OK->setObjectName(QStringLiteral("GLS_OK"));
    GLS_OK->setGeometry(280, 226, 110, 30);
    GLS_NOT_OK = new QPushButton(P_GLS);
    GLS_NOT_OK->setObjectName(QStringLiteral("GLS_NOT_OK"));
    GLS_NOT_OK->setGeometry(400, 226, 110, 30);
    P_GLS->hide();

    // Each keystroke goes straight into the remembered label, so the label already holds the name
    // when the editor is accepted; with no label remembered the cast yields null and nothing
    // happens.
    connect(E_Text, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (auto* label = qobject_cast<QLabel*>(E_Text->property("label").value<QObject*>()))
            label->setText(text.left(5));
    });
    // Return only hides the field, since the label already has the text.
    connect(E_Text, &QLineEdit::returnPressed, E_Text, &QLineEdit::hide);
    connect(CB_SEL_ART, &QComboBox::currentIndexChanged, this, &TForm1::CB_SEL_ARTChange);
    connect(GLS_RB1, &QRadioButton::clicked, this, &TForm1::GLS_RBClick);
    connect(GLS_RB2, &QRadioButton::clicked, this, &TForm1::GLS_RBClick);
    connect(GLS_OK, &QPushButton::clicked, this, &TForm1::GLS_OKClick);
    connect(GLS_NOT_OK, &QPushButton::clicked, this, &TForm1::GLS_NOT_OKClick);
}

void TForm1::openZoneEditor() {
    // the lowest sport type still without zones, else power
    const int missing = FirstSportWithoutZones(app_.settings.current_zones(), app_.zones_defined);
    // When every sport type has zones (-1), the editor opens on sport type 0.
    showZoneEditor(missing < 0 ? 0 : missing, true);
}

void TForm1::showZoneEditor(int sport, bool hints) {
    hidePanels();
    zone_sport_ = std::clamp(sport, 0, kSportTypeCount - 1);
    // Signals are blocked so CB_SEL_ARTChange does not refill the fields before showZoneFields
    // below does.
    CB_SEL_ART->blockSignals(true);
    CB_SEL_ART->setCurrentIndex(zone_sport_);
    CB_SEL_ART->blockSignals(false);
    showZoneFields();
    if (hints) {
        info(tr("Die Zonen 1 bis 6 aufsteigend eingeben"));
        info(tr("Zone A von bis eingeben"));
        info(tr("Eine Zone entfällt, wenn das Feld leer ist"));
        info(tr("Die Zonen können mit einem Rechtsklick geändert werden"));
        LB_INFO->scrollToBottom();
    }
    P_GLS->show();
}

void TForm1::showZoneFields() {
    // an entry without usable zones shows the default bounds; the table itself changes only
    // when the editor is accepted, so a discarded editor leaves the zones missing
    ZoneEntry entry = app_.settings.zones[app_.settings.current_rider][zone_sport_];
    ResetImplausibleZones(entry);
    const ZoneEditorFields f = ShowZoneFields(entry, GLS_RB2->isChecked());
    GLS_E0->setText(QString::fromStdString(f.threshold));
    for (int k = 0; k < 6; ++k) GLS_E[k]->setText(QString::fromStdString(f.bounds[k]));
    GLS_E11->setText(QString::fromStdString(f.zone_a_from));
    GLS_E12->setText(QString::fromStdString(f.zone_a_to));
    // Zone A's fields and name are shown only for sport type 0.
    GLS_E11->setVisible(zone_sport_ == 0);
    GLS_E12->setVisible(zone_sport_ == 0);
    LT[6]->setVisible(zone_sport_ == 0);
    // The editor shows zone names 1..6 and 9 (zone A); name 0 belongs to the colour panel.
    for (int k = 0; k < 6; ++k)
        LT[k]->setText(QString::fromStdString(ZoneNameText(app_.settings.zone_names[k + 1])));
    LT[6]->setText(QString::fromStdString(ZoneNameText(app_.settings.zone_names[9])));
    // Hides a name field still open from an earlier edit so it does not stay over a label.
    E_Text->hide();
}

void TForm1::CB_SEL_ARTChange(int index) {
    // An index of -1 (an emptied combo) clamps to sport type 0.
    zone_sport_ = std::clamp(index, 0, kSportTypeCount - 1);
    showZoneFields();
}

void TForm1::GLS_RBClick() {
    // Switching between % and absolute refills every field from the stored entry, so values typed
    // but not accepted are lost.
    showZoneFields();
}

void TForm1::GLS_NOT_OKClick() {
    // Nothing is written; the stored zones stay as they were.
    hidePanels();
}

void TForm1::GLS_OKClick() {
    ZoneEntry& stored = app_.settings.zones[app_.settings.current_rider][zone_sport_];
    ZoneEntry entry = stored;
    // The caller must compare against the same reset entry that AcceptZoneFields uses for
    // bound1_changed.
    ResetImplausibleZones(entry);  // the bounds the fields were filled from
    ZoneEditorFields f;
    f.threshold = GLS_E0->text().toStdString();
    for (int k = 0; k < 6; ++k) f.bounds[k] = GLS_E[k]->text().toStdString();
    if (zone_sport_ == 0) {
        f.zone_a_from = GLS_E11->text().toStdString();
        f.zone_a_to = GLS_E12->text().toStdString();
    } else {
        // For other sport types the zone A fields are hidden, so the values they would show are
        // passed back and zone A is stored again from its current values.
        const ZoneEditorFields shown = ShowZoneFields(entry, GLS_RB2->isChecked());
        f.zone_a_from = shown.zone_a_from;
        f.zone_a_to = shown.zone_a_to;
    }
    const ZoneAccept r = AcceptZoneFields(entry, zone_sport_, f, GLS_RB2->isChecked());
    if (!r.ok) {
        switch (r.refusal) {
            case ZoneRefusal::Threshold:
                showMessage(tr("Die Schwelle muss zwischen %1 und %2 liegen.")
                                .arg(r.threshold_min)
                                .arg(r.threshold_max));
                break;
            case ZoneRefusal::Bound: {
                // Fields 1..6 are named after their zone label, 7 and 8 after zone A with ↓ (from)
                // or ↑ (to).
                const QString field =
                    r.bound_field <= 6
                        ? LT[r.bound_field - 1]->text()
                        : LT[6]->text() +
                              (r.bound_field == 7 ? QStringLiteral(" ↓") : QStringLiteral(" ↑"));
                showMessage(tr("%1: die Zonengrenze muss zwischen 0 und %2 liegen.")
                                .arg(field.trimmed())
                                .arg(r.bound_max));
                // The refused field gets focus with its text selected, ready to be overwritten.
                QLineEdit* e = r.bound_field <= 6   ? GLS_E[r.bound_field - 1]
                               : r.bound_field == 7 ? GLS_E11
                                                    : GLS_E12;
                e->setFocus();
                e->selectAll();
                break;
            }
            default:
                showMessage(tr("Bitte mindestens eine Zonengrenze eingeben."));
        }
        // On any refusal nothing is stored, not even the zone names.
        return;
    }
    L_Wait->show();
    // Writes the accepted entry back into the settings through the reference.
    stored = r.entry;
    // Names are stored on every accept, whether edited or not.
    for (int k = 0; k < 6; ++k) SetZoneName(app_.settings.zone_names[k + 1], LT[k]->text());
    SetZoneName(app_.settings.zone_names[9], LT[6]->text());
    app_.WriteSettings();
    // Zone times are recomputed only when bound 1 changed and the trip list has more than one
    // line; lines longer than 15 characters are collected into app_.marked first.
    if (r.bound1_changed && app_.trips.list.lines.size() > 1) {
        app_.marked.clear();
        for (const std::string& line : app_.trips.list.lines)
            if (line.size() > 15) app_.marked.push_back(line);
        // A null cancel text gives a dialog without a cancel button; it appears only if the work
        // takes longer than 300 ms.
        QProgressDialog progress(tr("BITTE WARTEN"), QString(), 0, 100, this);
        progress.setWindowModality(Qt::WindowModal);
        progress.setMinimumDuration(300);
        RefreshAllZoneTimes(
            app_.trips, app_.settings, app_.current_trip, [&](std::size_t done, std::size_t total) {
                // A maximum of at least 1 keeps the dialog from turning into a busy indicator when
                // total is 0.
                progress.setMaximum(static_cast<int>(std::max<std::size_t>(total, 1)));
                progress.setValue(static_cast<int>(done));
            });
        saveTrips();
    }
    L_Wait->hide();
    // The bit marks the sport type as done for this run, so an accepted bound 1 outside 10..80
    // (say 5 %) does not make the editor reopen on it.
    app_.zones_defined = static_cast<std::uint8_t>(app_.zones_defined | (1 << zone_sport_));
    flushInfo();
    // on to the next sport type that still has no zones; the hints stand in the list already
    const int next = FirstSportWithoutZones(app_.settings.current_zones(), app_.zones_defined);
    // Moves on without hints; the editor closes after the last missing sport type.
    if (next >= 0)
        showZoneEditor(next, false);
    else
        hidePanels();
}

// --- colours ---

void TForm1::buildColourPanel() {
    P_COL = new QFrame(Central);
    P_COL->setObjectName(QStringLiteral("P_COL"));
    P_COL->setGeometry(0, 0, 520, 264);
    CB_Color = new QComboBox(P_COL);
    CB_Color->setObjectName(QStringLiteral("CB_Color"));
    CB_Color->setGeometry(20, 20, 220, 28);
    CB_Col_GL = new QComboBox(P_COL);
    CB_Col_GL->setObjectName(QStringLiteral("CB_Col_GL"));
    CB_Col_GL->setGeometry(20, 70, 220, 28);
    L_ColorSample = new QLabel(P_COL);
    L_ColorSample->setGeometry(260, 20, 60, 78);
    L_ColorSample->setAutoFillBackground(true);
    SB_OMA = new QPushButton(P_COL);
    SB_OMA->setObjectName(QStringLiteral("SB_OMA"));
    SB_OMA->setGeometry(20, 226, 240, 30);
    SB_COL_OK = new QPushButton(P_COL);
    SB_COL_OK->setObjectName(QStringLiteral("SB_COL_OK"));
    SB_COL_OK->setGeometry(380, 226, 120, 30);
    P_COL->hide();
    // Choosing one of the 15 colours opens the picker on its current value; cancelling yields an
    // invalid colour and leaves the slot unchanged.
    connect(CB_Color, &QComboBox::activated, this, [this](int i) {
        if (i < 0 || i >= 15) return;
        std::int32_t& slot = app_.settings.colours[static_cast<std::size_t>(i)];
        const QColor c = pickColour(ColourOf(slot));
        if (c.isValid()) slot = Rgb(c.red(), c.green(), c.blue());
        showColourSample();
    });
    // The same for the 7 zone colours, listed under zone names 0..6.
    connect(CB_Col_GL, &QComboBox::activated, this, [this](int i) {
        if (i < 0 || i >= 7) return;
        std::int32_t& slot = app_.settings.zone_colours[static_cast<std::size_t>(i)];
        const QColor c = pickColour(ColourOf(slot));
        if (c.isValid()) slot = Rgb(c.red(), c.green(), c.blue());
        showColourSample();
    });
    connect(SB_OMA, &QPushButton::clicked, this, &TForm1::SB_OMAClick);
    connect(SB_COL_OK, &QPushButton::clicked, this, &TForm1::SB_COL_OKClick);
}

void TForm1::SB_SET_COLClick() {
    openColourPanel();
}

void TForm1::openColourPanel() {
    hidePanels();
    ZoneName& first = app_.settings.zone_names[0];
    // A first zone name that starts with a space is replaced by "NULL" before the list is built.
    if (first[0] == ' ') SetZoneName(first, QStringLiteral("NULL"));
    // The list is rebuilt on each opening so that renamed zones show up.
    CB_Col_GL->clear();
    for (int i = 0; i < 7; ++i)
        CB_Col_GL->addItem(QString::fromStdString(ZoneNameText(app_.settings.zone_names[i])));
    showColourSample();
    P_COL->show();
}

void TForm1::showColourSample() {
    // The sample always shows the CB_Color selection; -1 (no selection) clamps to slot 0.
    const int i = std::clamp(CB_Color->currentIndex(), 0, 14);
    QPalette p = L_ColorSample->palette();
    p.setColor(QPalette::Window, ColourOf(app_.settings.colours[static_cast<std::size_t>(i)]));
    L_ColorSample->setPalette(p);
    update();
}

void TForm1::SB_OMAClick() {
    // Only the two colour tables are reset, and only in memory until SB_COL_OK writes the
    // settings.
    const Settings defaults = DefaultSettings();
    app_.settings.colours = defaults.colours;
    app_.settings.zone_colours = defaults.zone_colours;
    showColourSample();
}

void TForm1::SB_COL_OKClick() {
    app_.WriteSettings();
    openToolPanel();
}

}  // namespace vx
