#include "views/ui/tform30.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QShortcut>
#include <QVBoxLayout>
#include <cstdio>

#include "app/ui/decimal_comma.h"
#include "app/ui/summary_texts.h"
#include "app/ui/ways_back.h"
#include "trip/cp1252.h"
#include "trip/deo_file.h"
#include "views/ui/summary_frame.h"
#include "views/ui/tip_label.h"

namespace vx {

namespace {

constexpr int kCurveTypes[] = {1, 2, 3, 4, 0, 5, 6, 9};  // SK_0 .. SK_6, SK_9 in strip order

std::optional<ViewKey> KeyOf(int key, int* digit) {
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        *digit = key - Qt::Key_0;
        return ViewKey::Digit;
    }
    switch (key) {
        case Qt::Key_F1:
            return ViewKey::F1;
        case Qt::Key_F2:
            return ViewKey::F2;
        case Qt::Key_F3:
            return ViewKey::F3;
        case Qt::Key_F4:
            return ViewKey::F4;
        case Qt::Key_F5:
            return ViewKey::F5;
        case Qt::Key_F6:
            return ViewKey::F6;
        case Qt::Key_F7:
            return ViewKey::F7;
        case Qt::Key_F8:
            return ViewKey::F8;
        case Qt::Key_F9:
            return ViewKey::F9;
        case Qt::Key_PageUp:
            return ViewKey::PageUp;
        case Qt::Key_PageDown:
            return ViewKey::PageDown;
        case Qt::Key_Left:
            return ViewKey::Left;
        case Qt::Key_Right:
            return ViewKey::Right;
        case Qt::Key_Up:
            return ViewKey::Up;
        case Qt::Key_Down:
            return ViewKey::Down;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return ViewKey::Enter;
        default:
            return ViewKey::Other;
    }
}

}  // namespace

TForm30::TForm30(AppState& app, QWidget* parent)
    : QWidget(parent, Qt::Window), app_(app), model_(app.current_trip.trip(), app.settings) {
    setObjectName(QStringLiteral("TForm30"));
    setWindowTitle(QStringLiteral("SHOW_1"));
    build();
    retranslate();
    resize(1200, 760);
    // Escape closes the summary and the metre panel as their close buttons do, before it
    // leads back out of the view
    QShortcut* summary = EscapeHides(ZDP);
    QShortcut* metre = EscapeHides(PGLM);
    for (auto signal : {&QShortcut::activated, &QShortcut::activatedAmbiguously}) {
        connect(summary, signal, this, [this] { model_.summary().Hide(); });
        connect(metre, signal, this, [this] { setFocus(); });
    }
}

void TForm30::build() {
    Show1 = new TripPlot(model_, this);
    auto* row1 = new QHBoxLayout;
    auto* row2 = new QHBoxLayout;
    P_SEL = AddViewStrip(this, Show1, 2, {row1, row2});

    auto button = [this](const char* name, QHBoxLayout* row) {
        return AddStripButton(name, P_SEL, row);
    };
    addNavigationButtons(P_SEL, row1);
    SB_AW = button("SB_AW", row1);
    SB_AT = button("SB_AT", row1);
    SB_SO = button("SB_SO", row1);
    SB_PP = button("SB_PP", row1);
    SB_MI = button("SB_MI", row1);
    SB_SR = button("SB_SR", row1);
    SB_PA = button("SB_PA", row1);
    SB_TP = button("SB_TP", row1);
    SB_IN = button("SB_IN", row1);
    SB_GL = button("SB_GL", row1);
    SB_PR = button("SB_PR", row1);
    SB_S15 = button("SB_S15", row1);
    SB_LZ = button("SB_LZ", row1);
    SB_DA = button("SB_DA", row1);
    SB_DB = button("SB_DB", row1);
    SB_LF = button("SB_LF", row1);
    SB_KAL = button("SB_KAL", row1);
    SB_KAL->hide();
    row1->addStretch(1);
    AddCurveButtons(
        kCurveTypes, P_SEL, row2, SK, true, this, [this](int type) { SKClick(type); },
        [this](int type) { SKRightClick(type); });
    row2->addStretch(1);
    S_Time = new QLabel(P_SEL);
    S_Time->setObjectName(QStringLiteral("S_Time"));
    S_Time->setMinimumWidth(240);
    row2->addWidget(S_Time);
    S_STime = NewTipLabel(this, QStringLiteral("S_STime"));

    // The displays, tools and sections of later features stay visibly disabled until then.
    for (CommandButton* b : {SB_AT, SB_SO, SB_PP, SB_MI, SB_SR, SB_PA, SB_TP, SB_IN, SB_GL, SB_PR,
                             SB_S15, SB_LZ, SB_DA, SB_LF})
        b->setEnabled(false);

    // summary panel
    ZDP = NewSummaryFrame(this, QStringLiteral("ZDP"));
    auto* zl = static_cast<QVBoxLayout*>(ZDP->layout());
    SB_MOVE = NewDragHandle(QStringLiteral("SB_MOVE"), ZDP);
    zl->addWidget(SB_MOVE, 0, Qt::AlignLeft);
    AddSummaryLines(ZDP, QStringLiteral("ZD"), ZD);
    ZDP_SB = new CommandButton(QStringLiteral("ZDP_SB"), ZDP);
    ZDP_SB->setText(QStringLiteral("X"));
    zl->addWidget(ZDP_SB, 0, Qt::AlignRight);
    connect(ZDP_SB, &QToolButton::clicked, this, [this] {
        model_.summary().Hide();
        ZDP->hide();
    });

    // curve settings panel: visibility and threshold lines besides axis and smoothing
    CB_E = new QCheckBox;
    CB_E->setObjectName(QStringLiteral("CB_E"));
    auto threshold = [&](QVBoxLayout* el, QCheckBox*& check, QLineEdit*& edit, const char* cname,
                         const char* ename) {
        auto* row = new QHBoxLayout;
        check = new QCheckBox(P_EIN_SK);
        check->setObjectName(QString::fromLatin1(cname));
        edit = new QLineEdit(P_EIN_SK);
        edit->setObjectName(QString::fromLatin1(ename));
        CommaEntersPoint(edit);
        row->addWidget(check);
        row->addWidget(edit);
        el->addLayout(row);
    };
    buildPanel(this, CB_E, QStringLiteral("CB_GLA"), [&](QVBoxLayout* el) {
        threshold(el, CB_HL1, E_HL1, "CB_HL1", "E_HL1");
        threshold(el, CB_HL2, E_HL2, "CB_HL2", "E_HL2");
    });
    connect(CB_GLA, &QComboBox::activated, this,
            [this](int level) { apply(model_.ChooseSmoothing(level)); });
    connect(BU_OK, &QToolButton::clicked, this, &TForm30::BU_OKClick);
    connect(BU_NO, &QToolButton::clicked, this, &TForm30::BU_NOClick);

    SB_GRUND = new CommandButton(QStringLiteral("SB_GRUND"), this);
    SB_GRUND->hide();
    connect(SB_GRUND, &QToolButton::clicked, this, &TForm30::SB_GRUNDClick);

    // help and note panel
    buildHelpPanel(this);
    M_HILF->viewport()->setCursor(Qt::SizeAllCursor);

    connect(SB_DT, &QToolButton::clicked, this, &TForm30::SB_DTClick);
    connect(SB_DD, &QToolButton::clicked, this, &TForm30::SB_DDClick);
    connect(SB_FT, &QToolButton::clicked, this, &TForm30::SB_FTClick);
    connect(SB_L, &QToolButton::clicked, this, &TForm30::SB_LClick);
    connect(SB_R, &QToolButton::clicked, this, &TForm30::SB_RClick);
    connect(SB_ZI, &QToolButton::clicked, this, &TForm30::SB_ZIClick);
    connect(SB_ZI, &CommandButton::rightClicked, this, &TForm30::SB_ZIRightClick);
    connect(SB_ZV, &QToolButton::clicked, this, &TForm30::SB_ZVClick);
    connect(SB_AW, &QToolButton::clicked, this, &TForm30::SB_AWClick);
    connect(SB_AW, &CommandButton::rightClicked, this, &TForm30::SB_AWRightClick);
    connect(SB_KAL, &QToolButton::clicked, this, &TForm30::SB_KALClick);
    connect(SB_DB, &QToolButton::clicked, this, [this] {
        if (openDiary) openDiary();
    });
    Show1->onUpdate = [this](const ViewUpdate& u) { handle(u); };
    // the summary panel is dragged by SB_MOVE, the help panel by its text; a right click on
    // ZD9 writes line L10 into ZDA again
    SB_MOVE->installEventFilter(this);
    M_HILF->viewport()->installEventFilter(this);
    ZD[9]->installEventFilter(this);
    setFocusPolicy(Qt::StrongFocus);
    buildDisplays();
    buildSections();
    buildTableCommand();
}

void TForm30::retranslate() {
    const auto set = SetCommandTexts;
    setNavigationTexts({tr("Strecke"), tr("Zeit"), tr("Skala (Zeit/Strecke)"), tr("Alles"),
                        tr("Ganze Fahrt zeigen"), tr("Seite zurück"), tr("Seite vor"), tr("Zoom"),
                        tr("Linke Maustaste vergrößern / rechte verkleinern"), tr("Bereich"),
                        tr("Zoom wählbar")});
    set(SB_AT, tr("Abschnitt"), tr("Auswertung Abschnitt"));
    set(SB_SO, tr("Sortiert"), tr("Sortiert Leistung, RPM, Geschwindigkeit, Puls"));
    set(SB_PP, tr("P/HF"), tr("Leistung / Puls"));
    set(SB_MI, tr("Mittel"), tr("Mittelwert"));
    set(SB_SR, tr("Gang"), tr("Geschwindigkeit/RPM (gewählter Gang)"));
    set(SB_PA, tr("Pausen"), tr("Pausen zeigen"));
    set(SB_TP, tr("Temp."), tr("Temperatur zeigen"));
    set(SB_IN, tr("Intervall"), tr("Intervalle zeigen"));
    set(SB_GL, tr("Zonen"), tr("Schwelle zeigen"));
    set(SB_PR, tr("Drehm."), tr("Drehmoment [Nm] / Rechtsklick % Leistung rechts"));
    set(SB_S15, tr("Steigung"), tr("Steigung zeigen (15 Datensätze)"));
    set(SB_LZ, tr("Lupe"), tr("Lupe / mehr mit Rechtsklick"));
    set(SB_DA, tr("Tabelle"), tr("Daten als Tabelle zeigen"));
    set(SB_DB, tr("Tagebuch"), tr("Tagebuch, um eine Fahrt zu wählen"));
    set(SB_LF, tr("Datei"), tr("Eine andere DEO-Datei laden"));
    set(SB_KAL, tr("Kalender"), tr("Kalender"));
    const QString na = tr(" (noch nicht verfügbar)");
    set(SB_AW, tr("Auswertung"), tr("Auswertung Fahrt / Statistik im Tagebuch mit Rechtsklick"));
    SB_MOVE->setToolTip(tr("Verschieben"));
    for (CommandButton* b : {SB_AT, SB_SO, SB_PP, SB_MI, SB_SR, SB_PA, SB_TP, SB_IN, SB_GL, SB_PR,
                             SB_S15, SB_LZ, SB_DA, SB_LF})
        if (!b->isEnabled()) b->setToolTip(b->toolTip() + na);
    CurveNames names = CurveButtonNames(tr("Leistung"), tr("RPM"), tr("Geschwindigkeit"),
                                        tr("Puls"), tr("Höhe"), tr("Drehmoment [Nm]"));
    names.gradient = tr("Steigung").toStdString();
    names.temperature = tr("Temperatur").toStdString();
    names.climb_rate = tr("Steigrate").toStdString();
    SetCurveButtonTexts(kCurveTypes, SK, names, app_.settings,
                        tr("Zeigen / verbergen, Skalierung + Glättung"));
    CB_E->setText(tr("sichtbar"));
    setPanelTexts(tr("Maximum"), tr("Minimum"), tr("Glättung"), tr("Übernehmen"), tr("Verwerfen"));
    CB_HL1->setText(tr("Linie 1"));
    CB_HL2->setText(tr("Linie 2"));
    SB_GRUND->setText(tr("Einstellungen als Standard übernehmen"));
    retranslateDisplays();
    retranslateSections();
}

void TForm30::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() == QEvent::LanguageChange) retranslate();
}

bool TForm30::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) FormActivate();
    return QWidget::event(e);
}

void TForm30::showTrip(const QString& title, bool from_diary) {
    title_ = title;
    model_.MarkFreshTrip();
    if (lz_function_ == 3) lz_function_ = 0;  // the model's lines belong to the trip before
    // what the panels and labels say belongs to the trip shown before
    model_.summary() = SummaryPanel{};
    tool_overlay_ = {};
    for (QLabel* l : ZD) {
        l->clear();
        l->setVisible(true);
    }
    ZDP->hide();
    for (QLabel* l : {L_K1, LOOK_P, L_CLIP}) {
        l->clear();
        l->hide();
    }
    SB_DB->setVisible(from_diary);
    SB_LF->setVisible(!from_diary);
    showMaximized();
    raise();
    activateWindow();
    FormActivate();
}

void TForm30::FormActivate() {
    model_.Open();
    setWindowTitle(title_.isEmpty() ? QStringLiteral("SHOW_1") : title_);
    QFont f = font();
    f.setPointSize(width() >= 1100 ? 10 : 9);
    Show1->setFont(f);
    model_.SetImageSize(Show1->width(), Show1->height());
    model_.SetClockLabelWidth(Show1->fontMetrics().horizontalAdvance(QStringLiteral("00:00")));
    retranslate();
    refreshButtons();
    apply(Repaint::Scene);
}

void TForm30::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    P_EIN_SK->move(40, 60);
    // the summary panel stays inside the window when it shrinks
    KeepPanelInside(ZDP, this);
    placeHelpPanel();
}

// The help and note panel keeps clear of the summary panel: left of it when there is room,
// else below it, and inside the window.
QRect TForm30::helpPanelRect() const {
    const int w = std::min(500, std::max(200, width() - 80));
    const int h = std::min(std::max(200, height() / 2), std::max(100, height() - 90));
    QRect r(40, 60, w, h);
    const QRect z = ZDP->geometry();
    if (ZDP->isVisible() && r.intersects(z)) {
        if (z.left() - 10 - w >= 0) {
            r.moveLeft(z.left() - 10 - w);
        } else if (z.right() + 10 + w <= width()) {
            r.moveLeft(z.right() + 10);
        } else {
            r.moveTop(z.bottom() + 10);
            r.setHeight(std::max(80, Show1->height() - 10 - r.top()));
        }
    }
    return r;
}

void TForm30::placeHelpPanel() {
    P_HILF->setGeometry(helpPanelRect());
}

void TForm30::setCalendarWindow(QWidget* calendar) {
    if (calendar_) calendar_->removeEventFilter(this);
    calendar_ = calendar;
    if (calendar_) calendar_->installEventFilter(this);
    SB_KAL->setVisible(calendar_ && calendar_->isVisible());
}

void TForm30::SB_KALClick() {
    if (!calendar_ || !calendar_->isVisible()) return;
    if (calendar_->isMinimized()) calendar_->showNormal();
    calendar_->raise();
    calendar_->activateWindow();
}

bool TForm30::eventFilter(QObject* watched, QEvent* e) {
    if (watched == calendar_ && calendar_) {
        if (e->type() == QEvent::Show || e->type() == QEvent::Hide)
            SB_KAL->setVisible(e->type() == QEvent::Show);
        return QWidget::eventFilter(watched, e);
    }
    if (watched == ZD[9] && e->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
        model_.summary().RestoreLine10();
        refreshSummary();
        return true;
    }
    QWidget* panel = watched == SB_MOVE              ? static_cast<QWidget*>(ZDP)
                     : watched == M_HILF->viewport() ? static_cast<QWidget*>(P_HILF)
                                                     : nullptr;
    if (panel && drag_.handle(panel, e, this)) return true;
    return QWidget::eventFilter(watched, e);
}

void TForm30::refreshButtons() {
    const SportButtons sb = model_.sport_buttons();
    SK[1]->setVisible(sb.power);
    const bool time = model_.axis_mode() == AxisMode::Time;
    SB_DT->setVisible(time);
    SB_DD->setVisible(!time);
    SB_DT->setEnabled(model_.DistanceAxisAvailable());
    SB_ZV->setEnabled(time);
    for (int type : kCurveTypes) {
        const auto curve = CurveOfType(type);
        if (curve)
            SK[static_cast<std::size_t>(type)]->setChecked(
                model_.visibility()[static_cast<std::size_t>(*curve)]);
    }
    refreshDisplayButtons();
    refreshSectionButtons();
}

void TForm30::apply(Repaint r) {
    if (r == Repaint::Scene) Show1->invalidateScene();
    if (r != Repaint::None) Show1->update();
    refreshReadouts();
    refreshSummary();
    refreshButtons();
}

void TForm30::refreshReadouts() {
    const TripViewOverlay& o = model_.Overlay();
    S_Time->setText(QString::fromStdString(o.time_text));
    ShowStartDifference(S_STime, o.start_diff_text, o.start_marker_x, 0);
    if (o.default_panel_shown) {
        SB_GRUND->adjustSize();
        SB_GRUND->move(o.default_panel_x, o.default_panel_y);
        SB_GRUND->show();
        SB_GRUND->raise();
    } else {
        SB_GRUND->hide();
    }
}

void TForm30::refreshSummary() {
    SummaryPanel& s = model_.summary();
    if (!s.shown) {
        ZDP->hide();
        return;
    }
    for (std::size_t i = 0; i < ZD.size() && i < s.lines.size(); ++i)
        ZD[i]->setText(QString::fromStdString(s.lines[i]));
    refreshClipStrip();
    fitSummaryPanel();
}

// The summary panel takes the size of what it shows now (loupe lines, a summary, the clip
// strip) and stays inside the window; it first opens near the top right corner.
void TForm30::fitSummaryPanel() {
    ZDP->layout()->activate();
    ZDP->adjustSize();
    const bool placed = ZDP->isVisible();
    if (!placed) ZDP->move(std::max(0, width() - ZDP->width() - 40), 60);
    KeepPanelInside(ZDP, this);
    ZDP->show();
    ZDP->raise();
    if (!placed && P_HILF->isVisible()) placeHelpPanel();
}

void TForm30::handle(const ViewUpdate& u) {
    if (u.repaint == Repaint::Scene) Show1->invalidateScene();
    if (u.pointer) QCursor::setPos(Show1->mapToGlobal(QPoint(u.pointer->x, u.pointer->y)));
    switch (u.request) {
        case ViewRequest::Help:
            showHelpPage();
            break;
        case ViewRequest::NoteText:
            showNote();
            break;
        case ViewRequest::DiaryStatistics:
            SB_AWRightClick();
            break;
        case ViewRequest::SectionChosen:
        case ViewRequest::MetreTripStart:
        case ViewRequest::MetreTripPart:
        case ViewRequest::MetreTripEnd:
            handleSectionRequest(u.request);
            break;
        case ViewRequest::None:
            break;
    }
    refreshReadouts();
    refreshSummary();
    refreshButtons();
}

void TForm30::showHelpPage() {
    if (loadHelpPage(app_, kTripViewHelpPage)) showHelpPanel(helpPanelRect());
}

void TForm30::showNote() {
    M_HILF->setPlainText(
        QString::fromStdString(Cp1252ToUtf8(NoteText(app_.current_trip.trip().note))));
    showHelpPanel(helpPanelRect());
}

void TForm30::keyPressEvent(QKeyEvent* e) {
    int digit = 0;
    const auto key = KeyOf(e->key(), &digit);
    if (e->key() == Qt::Key_F6) endThresholdLine();
    const ViewUpdate u = model_.KeyDown(*key, digit);
    if (!u.consumed) {
        if (LeadBackOnEscape(this, e)) return;
        QWidget::keyPressEvent(e);
        return;
    }
    Show1->update();
    handle(u);
}

void TForm30::SB_DTClick() {
    apply(model_.ShowDistanceAxis());
}
void TForm30::SB_DDClick() {
    apply(model_.ShowTimeAxis());
}
void TForm30::SB_FTClick() {
    apply(model_.ShowWholeTrip());
}
void TForm30::SB_LClick() {
    apply(model_.PageBackward());
}
void TForm30::SB_RClick() {
    apply(model_.PageForward());
}
void TForm30::SB_ZIClick() {
    apply(model_.ZoomIn());
}
void TForm30::SB_ZIRightClick() {
    apply(model_.ZoomOut());
}
void TForm30::SB_ZVClick() {
    apply(model_.StartZoomSelection());
}

void TForm30::SB_AWClick() {
    model_.ShowTripSummary(TranslatedSummaryLabels());
    refreshSummary();
}

// The diary's statistics of this trip: the diary with its summary overlay on the trip's row.
void TForm30::SB_AWRightClick() {
    if (openDiaryStatistics) openDiaryStatistics(app_.current_trip.path());
}

void TForm30::SKRightClick(int curve_type) {
    const auto curve = CurveOfType(curve_type);
    if (curve) apply(model_.ToggleCurve(*curve));
}

void TForm30::SKClick(int curve_type) {
    refreshButtons();  // a click only opens the panel; the state shows the visibility
    const auto form = model_.OpenCurveSettings(curve_type);
    if (!form) return;
    CB_E->setChecked(form->visible);
    for (QWidget* w : {static_cast<QWidget*>(CB_HL1), static_cast<QWidget*>(E_HL1),
                       static_cast<QWidget*>(CB_HL2), static_cast<QWidget*>(E_HL2)})
        w->setVisible(form->has_thresholds);
    CB_HL1->setChecked(form->threshold_on[0]);
    CB_HL2->setChecked(form->threshold_on[1]);
    E_HL1->setText(QString::fromStdString(form->threshold_text[0]).trimmed());
    E_HL2->setText(QString::fromStdString(form->threshold_text[1]).trimmed());
    openPanel(*form);
}

CurveSettingsForm TForm30::formFromPanel() const {
    CurveSettingsForm f = panelValues();
    f.visible = CB_E->isChecked();
    f.threshold_on = {CB_HL1->isChecked(), CB_HL2->isChecked()};
    f.threshold_text = {E_HL1->text().toStdString(), E_HL2->text().toStdString()};
    return f;
}

void TForm30::BU_OKClick() {
    if (!closePanel(model_.AcceptCurveSettings(formFromPanel()))) return;
    app_.WriteSettings();
    apply(Repaint::Scene);
}

void TForm30::BU_NOClick() {
    P_EIN_SK->hide();
    apply(model_.DiscardCurveSettings());
}

void TForm30::SB_GRUNDClick() {
    model_.ApplyVisibilityAsDefault();
    app_.WriteSettings();
    SB_GRUND->hide();
}

void TForm30::closeEvent(QCloseEvent* e) {
    model_.Close();
    std::string error;
    if (!app_.current_trip.Release(&error)) std::fprintf(stderr, "%s\n", error.c_str());
    P_EIN_SK->hide();
    P_HILF->hide();
    PGLM->hide();
    e->accept();
}

bool RenderTripView(AppState& app, const std::string& deo_path, const std::string& png_path,
                    int width, int height, bool distance_axis, std::string* message) {
    auto trip = std::make_unique<Trip>();  // a picture of a file, not the trip shown
    const TripLoad load = ReadTripPath(deo_path, *trip, app.settings.current_zones());
    if (!load) {
        if (message) *message = deo_path + ": " + load.reason;
        return false;
    }
    TripViewModel model(*trip, app.settings);
    model.MarkFreshTrip();
    model.Open();
    model.SetImageSize(width, height);
    QImage image(std::max(1, width), std::max(1, height), QImage::Format_RGB32);
    {
        QFont f = QApplication::font();
        f.setPointSize(width >= 1100 ? 10 : 9);
        QFontMetrics fm(f);
        model.SetClockLabelWidth(fm.horizontalAdvance(QStringLiteral("00:00")));
        model.SetTextMeasure(SceneTextMeasure());
    }
    if (distance_axis && model.ShowDistanceAxis() == Repaint::None) {
        if (message) *message = deo_path + ": the trip has no distance for a distance axis";
        return false;
    }
    PaintTripScene(image, model.Scene());
    if (!image.save(QString::fromStdString(png_path), "PNG")) {
        if (message) *message = png_path + ": cannot write the image";
        return false;
    }
    return true;
}

}  // namespace vx
