#include "views/ui/tform31.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <cmath>

#include "analysis/zone_shares.h"
#include "app/ui/field_refusal.h"
#include "app/ui/summary_texts.h"
#include "trip/units.h"
#include "views/ui/summary_frame.h"
#include "views/ui/tip_label.h"

namespace vx {

namespace {

constexpr int kCurveTypes[] = {1, 2, 3, 4, 0, 9};  // SK_0 .. SK_4, SK_9 in strip order
constexpr int kNameChars = 70;                     // of each name in the caption

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

QString Number(double v) {
    return QString::number(v, 'f', std::fabs(v) < 10 ? 2 : 1);
}

}  // namespace

TForm31::TForm31(AppState& app, QWidget* parent)
    : QWidget(parent, Qt::Window), app_(app), model_(app.settings) {
    setObjectName(QStringLiteral("TForm31"));
    setWindowTitle(QStringLiteral("SHOW_2_TRIPS"));
    build();
    retranslate();
    resize(1200, 760);
}

void TForm31::build() {
    Show2 = new ComparePlot(model_, this);
    auto* row1 = new QHBoxLayout;
    auto* row2 = new QHBoxLayout;
    auto* row3 = new QHBoxLayout;  // the readouts
    // 6 px between the rows: room for the markers under the buttons
    P_SEL = AddViewStrip(this, Show2, 6, {row1, row2, row3});

    auto button = [this](const char* name, QHBoxLayout* row) {
        return AddStripButton(name, P_SEL, row);
    };
    addNavigationButtons(P_SEL, row1);
    SB_F1 = button("SB_F1", row1);
    SB_F2 = button("SB_F2", row1);
    SB_PP = button("SB_PP", row1);
    SB_HR = button("SB_HR", row1);
    SB_RM = button("SB_RM", row1);
    SB_SP = button("SB_SP", row1);
    SB_SR = button("SB_SR", row1);
    SB_ST = button("SB_ST", row1);
    SB_PR = button("SB_PR", row1);
    SB_PA = button("SB_PA", row1);
    SB_TP = button("SB_TP", row1);
    SB_AW = button("SB_AW", row1);
    SB_AT = button("SB_AT", row1);
    SB_SO = button("SB_SO", row1);
    SB_F2->hide();
    row1->addStretch(1);
    AddCurveButtons(
        kCurveTypes, P_SEL, row2, SK, false, this, [this](int type) { SKClick(type); },
        [this](int type) { SKRightClick(type); });
    E_dt2 = new QLineEdit(P_SEL);
    E_dt2->setObjectName(QStringLiteral("E_dt2"));
    E_dt2->setMaximumWidth(110);
    E_dt2->hide();
    row2->addWidget(E_dt2);
    L_WARN = new QLabel(P_SEL);
    L_WARN->setObjectName(QStringLiteral("L_WARN"));
    L_WARN->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold;"));
    L_WARN->hide();
    row2->addWidget(L_WARN);
    row2->addStretch(1);
    S_Diff = new QLabel(P_SEL);
    S_Diff->setObjectName(QStringLiteral("S_Diff"));
    // the readout takes the row's free width whatever its text, so it never waits for a relayout
    S_Diff->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    row3->addWidget(S_Diff, 1);
    S_time = new QLabel(P_SEL);
    S_time->setObjectName(QStringLiteral("S_time"));
    S_time->setMinimumWidth(90);
    row3->addWidget(S_time);
    S_STime = NewTipLabel(this, QStringLiteral("S_STime"));

    auto marker = [this](const char* name, const char* colour) {
        auto* m = new QFrame(P_SEL);
        m->setObjectName(QString::fromLatin1(name));
        m->setStyleSheet(QStringLiteral("background: %1;").arg(QString::fromLatin1(colour)));
        m->hide();
        return m;
    };
    ZG_RG = marker("ZG_RG", "qlineargradient(x1:0,y1:0,x2:1,y2:0,stop:0.5 red,stop:0.51 lime)");
    ZG_BY = marker("ZG_BY", "qlineargradient(x1:0,y1:0,x2:1,y2:0,stop:0.5 blue,stop:0.51 yellow)");
    ZG_PA = marker("ZG_PA", "qlineargradient(x1:0,y1:0,x2:1,y2:0,stop:0.5 fuchsia,stop:0.51 aqua)");
    ZG_TMP =
        marker("ZG_TMP", "qlineargradient(x1:0,y1:0,x2:1,y2:0,stop:0.5 fuchsia,stop:0.51 aqua)");

    // the two summary panels, each dragged by its handle, under the trip's name
    auto summary = [&](const char* name, const char* move, const char* prefix, QLabel*& head,
                       SummaryLines& lines, CommandButton*& handle) {
        QFrame* f = NewSummaryFrame(this, QString::fromLatin1(name));
        auto* top = new QHBoxLayout;
        handle = NewDragHandle(QString::fromLatin1(move), f);
        handle->installEventFilter(this);
        top->addWidget(handle);
        head = new QLabel(f);
        head->setObjectName(QString::fromLatin1(name) == QLatin1String("ZDP")
                                ? QStringLiteral("ZK1")
                                : QStringLiteral("ZK21"));
        QFont bold = head->font();
        bold.setBold(true);
        head->setFont(bold);
        top->addWidget(head, 1);
        static_cast<QVBoxLayout*>(f->layout())->addLayout(top);
        AddSummaryLines(f, QString::fromLatin1(prefix), lines);
        return f;
    };
    ZDP = summary("ZDP", "SB_MOVE1", "ZD", ZK1, ZD, SB_MOVE1);
    ZDP2 = summary("ZDP2", "SB_MOVE2", "ZD2", ZK21, ZD2, SB_MOVE2);
    ZDP_SB = new CommandButton(QStringLiteral("ZDP_SB"), ZDP);
    ZDP_SB->setText(QStringLiteral("X"));
    ZDP->layout()->addWidget(ZDP_SB);
    connect(ZDP_SB, &QToolButton::clicked, this, [this] {
        model_.HideSummaries();
        apply(Repaint::Overlay);
    });

    // curve settings panel, under the curve's name in its colour
    CB_E = new QLabel;
    CB_E->setObjectName(QStringLiteral("CB_E"));
    buildPanel(this, CB_E, QStringLiteral("CB_Glatt"));
    connect(CB_Glatt, &QComboBox::activated, this,
            [this](int level) { apply(model_.ChooseSmoothing(level)); });
    connect(BU_OK, &QToolButton::clicked, this, &TForm31::BU_OKClick);
    connect(BU_NO, &QToolButton::clicked, this, &TForm31::BU_NOClick);

    // help panel (F5)
    buildHelpPanel(this);

    connect(SB_DT, &QToolButton::clicked, this, &TForm31::SB_DTClick);
    connect(SB_DD, &QToolButton::clicked, this, &TForm31::SB_DDClick);
    connect(SB_FT, &QToolButton::clicked, this, [this] { apply(model_.ShowWholeTrip()); });
    connect(SB_L, &QToolButton::clicked, this, [this] { apply(model_.PageBackward()); });
    connect(SB_R, &QToolButton::clicked, this, [this] { apply(model_.PageForward()); });
    connect(SB_ZI, &QToolButton::clicked, this, [this] { apply(model_.ZoomIn()); });
    connect(SB_ZI, &CommandButton::rightClicked, this, [this] { apply(model_.ZoomOut()); });
    connect(SB_ZV, &QToolButton::clicked, this, [this] { apply(model_.StartZoomSelection()); });
    connect(SB_AT, &QToolButton::clicked, this, [this] { apply(model_.StartSectionSelection()); });
    for (CommandButton* b : {SB_F1, SB_F2})
        connect(b, &QToolButton::clicked, this, [this] { apply(model_.SwitchSlot()); });
    connect(SB_F2, &CommandButton::rightClicked, this, [this] { apply(model_.EmptySlotB()); });
    const std::pair<CommandButton*, CompareParam> params[] = {
        {SB_PP, CompareParam::Power},   {SB_HR, CompareParam::HeartRate},
        {SB_RM, CompareParam::Cadence}, {SB_SP, CompareParam::Speed},
        {SB_SR, CompareParam::Gear},    {SB_ST, CompareParam::ClimbRate},
        {SB_PR, CompareParam::Torque}};
    for (const auto& [b, p] : params) {
        const CompareParam param = p;
        connect(b, &QToolButton::clicked, this, [this, param] { putParam(param); });
    }
    connect(SB_PA, &QToolButton::clicked, this, [this] { apply(model_.ToggleStops()); });
    connect(SB_TP, &QToolButton::clicked, this, [this] { apply(model_.ToggleTemperature()); });
    connect(SB_AW, &QToolButton::clicked, this, &TForm31::SB_AWClick);
    connect(SB_SO, &QToolButton::clicked, this, &TForm31::SB_SOClick);
    connect(E_dt2, &QLineEdit::returnPressed, this, &TForm31::applyShift);
    E_dt2->installEventFilter(this);
    Show2->onUpdate = [this](const ViewUpdate& u, int x) {
        if (u.repaint == Repaint::Scene) Show2->invalidateScene();
        showReadout(x);
        if (u.request == ViewRequest::SectionChosen) refreshSummaries();
        refresh();
    };
    setFocusPolicy(Qt::StrongFocus);
}

void TForm31::retranslate() {
    const auto set = SetCommandTexts;
    setNavigationTexts({tr("Strecke"), tr("Zeit"), tr("Skala (Zeit/Strecke)"), tr("Alles"),
                        tr("Ganze Fahrt zeigen"), tr("Seite zurück"), tr("Seite vor"), tr("Zoom"),
                        tr("Vergrößern ( - )"), tr("Bereich"), tr("Zoom wählbar")});
    const QString slots = tr("Parameter wechseln, rot-grün + blau-gelb");
    set(SB_F1, tr("Rot-Grün"), slots);
    set(SB_F2, tr("Blau-Gelb"), slots);
    set(SB_PP, tr("Leistung"), tr("Leistung vergleichen"));
    set(SB_HR, tr("Puls"), tr("Puls vergleichen"));
    set(SB_RM, tr("RPM"), tr("RPM vergleichen"));
    set(SB_SP, tr("Geschw."), tr("Geschwindigkeit vergleichen"));
    set(SB_SR, tr("Gang"), tr("Gänge vergleichen"));
    set(SB_ST, tr("Steigrate"), tr("Steigrate vergleichen"));
    set(SB_PR, tr("Drehm."), tr("Drehmoment vergleichen"));
    set(SB_PA, tr("Pausen"), tr("Pausen zeigen"));
    set(SB_TP, tr("Temp."), tr("Temperatur zeigen"));
    set(SB_AW, tr("Auswertung"), tr("Auswertung Fahrt"));
    set(SB_AT, tr("Abschnitt"), tr("Auswertung Abschnitt"));
    set(SB_SO, tr("Sortiert"), tr("Sortiert Leistung, RPM, Geschwindigkeit, Puls"));
    const CurveNames names = CurveButtonNames(tr("Leistung"), tr("RPM"), tr("Geschwindigkeit"),
                                              tr("Puls"), tr("Höhe"), tr("Drehmoment [Nm]"));
    SetCurveButtonTexts(kCurveTypes, SK, names, app_.settings,
                        tr("Skalierung + Glättung / Rechtsklick: sortierte Anzeige oder Höhe"));
    E_dt2->setPlaceholderText(tr("delta T2"));
    L_WARN->setText(tr("Speicherintervalle ungleich"));
    setPanelTexts(tr("Maximum"), tr("Minimum"), tr("Glättung"), tr("Übernehmen"), tr("Verwerfen"));
    SB_MOVE1->setToolTip(tr("Verschieben"));
    SB_MOVE2->setToolTip(tr("Verschieben"));
}

void TForm31::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() == QEvent::LanguageChange) {
        retranslate();
        apply(Repaint::Overlay);
    }
}

void TForm31::showPair(Trip trip1, QString title1, Trip trip2, QString title2, QString caption) {
    title1_ = std::move(title1);
    title2_ = std::move(title2);
    caption_ = caption.isEmpty()
                   ? title1_.left(kNameChars) + QStringLiteral(" / ") + title2_.left(kNameChars)
                   : caption;
    model_.SetPair(std::move(trip1), std::move(trip2));
    model_.SetNames(title1_.toStdString(), title2_.toStdString());
    model_.SetSummaryLabels(TranslatedSummaryLabels());
    ZK1->setText(title1_);
    ZK21->setText(title2_);
    for (QWidget* w : {static_cast<QWidget*>(E_dt2), static_cast<QWidget*>(P_EIN_SK),
                       static_cast<QWidget*>(P_HILF), static_cast<QWidget*>(S_STime)})
        w->hide();
    S_Diff->clear();
    L_WARN->setVisible(model_.intervals_differ());
    showMaximized();
    QFont f = font();
    f.setPointSize(width() >= 1100 ? 10 : 9);
    for (QWidget* w : std::initializer_list<QWidget*>{P_SEL, Show2}) w->setFont(f);
    setWindowTitle(
        fontMetrics().elidedText(caption_, Qt::ElideRight, std::max(200, width() - 150)));
    raise();
    activateWindow();
    apply(Repaint::Scene);
    refreshSummaries();
}

void TForm31::apply(Repaint r) {
    if (r == Repaint::Scene) Show2->invalidateScene();
    if (r != Repaint::None) Show2->update();
    refresh();
}

void TForm31::refresh() {
    const CompareOverlay& o = model_.Overlay();
    S_time->setText(Q(o.time_text));
    ShowStartDifference(S_STime, o.start_diff_text, o.start_marker_x, kCompareShiftX);
    if (!model_.summary1().shown && !model_.summary2().shown) {
        ZDP->hide();
        ZDP2->hide();
    }
    refreshButtons();
}

void TForm31::refreshSummaries() {
    const std::pair<QFrame*, const SummaryPanel*> panels[] = {{ZDP, &model_.summary1()},
                                                              {ZDP2, &model_.summary2()}};
    int x = std::max(0, width() - 40);
    for (int k = 1; k >= 0; --k) {  // ZDP2 at the right, ZDP left of it
        QFrame* f = panels[k].first;
        const SummaryPanel& s = *panels[k].second;
        if (!s.shown) {
            f->hide();
            continue;
        }
        SummaryLines& lines = k == 0 ? ZD : ZD2;
        for (std::size_t i = 0; i < lines.size(); ++i) lines[i]->setText(Q(s.lines[i]));
        f->adjustSize();
        x -= f->width() + 10;
        if (!f->isVisible()) f->move(std::max(0, x), 60);
        f->show();
        f->raise();
    }
    // the close button belongs to ZDP; with ZDP2 alone it is reached through SB_AW
}

CommandButton* TForm31::paramButton(CompareParam p) const {
    switch (p) {
        case CompareParam::Power:
            return SB_PP;
        case CompareParam::HeartRate:
            return SB_HR;
        case CompareParam::Cadence:
            return SB_RM;
        case CompareParam::Speed:
            return SB_SP;
        case CompareParam::Gear:
            return SB_SR;
        case CompareParam::ClimbRate:
            return SB_ST;
        case CompareParam::Torque:
            return SB_PR;
        case CompareParam::None:
            break;
    }
    return nullptr;
}

QString TForm31::paramName(CompareParam p) const {
    switch (p) {
        case CompareParam::Power:
            return tr("Leistung");
        case CompareParam::HeartRate:
            return tr("Puls");
        case CompareParam::Cadence:
            return tr("RPM");
        case CompareParam::Speed:
            return tr("Geschwindigkeit");
        case CompareParam::Gear:
            return tr("Gang");
        case CompareParam::ClimbRate:
            return tr("Steigrate");
        case CompareParam::Torque:
            return tr("Drehmoment");
        case CompareParam::None:
            break;
    }
    return QString();
}

void TForm31::placeMarker(QFrame* marker, QWidget* under, bool shown) {
    if (!shown || !under || !under->isVisible()) {
        marker->hide();
        return;
    }
    const QRect g = under->geometry();
    marker->setGeometry(g.left() + 2, g.bottom() + 2, std::max(8, g.width() - 4), 4);
    marker->show();
}

void TForm31::refreshButtons() {
    const bool sorted = model_.displays().sorted;
    const bool time = model_.axis_mode() == AxisMode::Time;
    SB_DT->setVisible(time);
    SB_DD->setVisible(!time);
    SB_F1->setVisible(model_.active_slot() == kSlotA);
    SB_F2->setVisible(model_.active_slot() == kSlotB);
    SK[kCurveAltitude]->setVisible(!sorted);
    for (CommandButton* b : {SB_DT, SB_DD, SB_FT, SB_L,  SB_R,  SB_ZI, SB_ZV, SB_F1, SB_F2, SB_PP,
                             SB_HR, SB_RM, SB_SP, SB_SR, SB_ST, SB_PR, SB_PA, SB_TP, SB_AW, SB_AT})
        b->setEnabled(!sorted);
    SB_DT->setEnabled(!sorted && model_.DistanceAxisAvailable());
    SB_ZV->setEnabled(!sorted && time);
    SB_AT->setEnabled(!sorted && time);
    placeMarker(ZG_RG, paramButton(model_.slot(kSlotA)), true);
    placeMarker(ZG_BY, paramButton(model_.slot(kSlotB)), true);
    placeMarker(ZG_PA, SB_PA, model_.displays().stops);
    placeMarker(ZG_TMP, SB_TP, model_.displays().temperature);
}

void TForm31::putParam(CompareParam p) {
    apply(model_.PutParam(p));
}

// Both trips under the mouse, with their values in the slots and the difference trip 2 - 1.
void TForm31::showReadout(int x) {
    const PairReadout r = model_.ReadoutAt(x);
    if (!r.valid) {
        S_Diff->clear();
        return;
    }
    auto clock = [](const std::optional<std::int32_t>& s, std::int64_t seconds) {
        return s ? Q(ClockText(seconds)) : QStringLiteral("--:--:--");
    };
    QString text = QStringLiteral("TRIP1 %1   TRIP2 %2")
                       .arg(clock(r.sample1, r.seconds1), clock(r.sample2, r.seconds2));
    for (const PairReadout::Slot& s : r.slots) {
        if (s.param == CompareParam::None) continue;
        text += QStringLiteral("   %1: %2 / %3")
                    .arg(paramName(s.param), s.value1 ? Number(*s.value1) : QStringLiteral("-"),
                         s.value2 ? Number(*s.value2) : QStringLiteral("-"));
        if (s.value1 && s.value2) {
            const double d = *s.value2 - *s.value1;
            text +=
                QStringLiteral(" (%1%2)").arg(d >= 0 ? QStringLiteral("+") : QString(), Number(d));
        }
    }
    S_Diff->setText(text);
}

void TForm31::SB_DTClick() {
    apply(model_.ShowDistanceAxis());
}

void TForm31::SB_DDClick() {
    apply(model_.ShowTimeAxis());
}

void TForm31::SB_AWClick() {
    model_.ToggleTripSummaries();
    refreshSummaries();
    apply(Repaint::Overlay);
}

void TForm31::SB_SOClick() {
    apply(model_.ToggleSorted());
}

void TForm31::SKRightClick(int curve_type) {
    if (curve_type == kCurveAltitude) {
        apply(model_.ToggleAltitude());
        return;
    }
    const int flag = curve_type == kCurvePower       ? 0
                     : curve_type == kCurveCadence   ? 1
                     : curve_type == kCurveSpeed     ? 2
                     : curve_type == kCurveHeartRate ? 3
                                                     : -1;
    apply(model_.ToggleSortedFlag(flag));
}

void TForm31::SKClick(int curve_type) {
    const auto form = model_.OpenCurveSettings(curve_type);
    if (!form) return;
    const auto curve = CurveOfType(curve_type);
    const std::int32_t c = curve ? CurveColour(*curve, app_.settings.colours) : 0;
    CB_E->setText(SK[static_cast<std::size_t>(curve_type)]->text());
    CB_E->setStyleSheet(QStringLiteral("color: rgb(%1,%2,%3); background: #808080; padding: 2px;")
                            .arg(c & 0xFF)
                            .arg((c >> 8) & 0xFF)
                            .arg((c >> 16) & 0xFF));
    P_EIN_SK->move(45, 60);
    openPanel(*form);
}

void TForm31::BU_OKClick() {
    if (!closePanel(model_.AcceptCurveSettings(panelValues()))) return;
    app_.WriteSettings();
    apply(Repaint::Scene);
}

void TForm31::BU_NOClick() {
    model_.DiscardCurveSettings();
    P_EIN_SK->hide();
}

// The number typed into E_dt2 becomes the shift of trip 2; other text keeps the shift.
void TForm31::applyShift() {
    if (!E_dt2->isVisible()) return;
    const std::optional<std::int64_t> shift = ParseShift(E_dt2->text().toStdString());
    if (!shift) {
        RefuseFieldText(E_dt2, tr("\"%1\" ist keine ganze Zahl von Sekunden; die Verschiebung "
                                  "bleibt %2 s.")
                                   .arg(E_dt2->text())
                                   .arg(model_.dt2()));
        return;
    }
    apply(model_.SetShift(*shift));
    E_dt2->hide();
    setFocus();
}

void TForm31::keyPressEvent(QKeyEvent* e) {
    const int key = e->key();
    Repaint r = Repaint::None;
    std::optional<int> digit;
    if (key >= Qt::Key_0 && key <= Qt::Key_9) digit = key - Qt::Key_0;
    if (model_.SmoothingKey(key == Qt::Key_F1, digit, &r)) {
        apply(r);
        return;
    }
    switch (key) {
        case Qt::Key_F4:
            E_dt2->setText(QString::number(model_.dt2()));
            E_dt2->show();
            E_dt2->setFocus();
            E_dt2->selectAll();
            return;
        case Qt::Key_F5:
            if (loadHelpPage(app_, kCompareHelpPage))
                showHelpPanel(QRect(45, 60, std::min(500, std::max(200, width() - 80)),
                                    std::max(200, height() / 2)));
            return;
        default:
            QWidget::keyPressEvent(e);
    }
}

bool TForm31::eventFilter(QObject* watched, QEvent* e) {
    // a click into the shift field takes the number typed there
    if (watched == E_dt2 && e->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton && E_dt2->isModified()) {
        applyShift();
        return true;
    }
    QWidget* panel = watched == SB_MOVE1   ? static_cast<QWidget*>(ZDP)
                     : watched == SB_MOVE2 ? static_cast<QWidget*>(ZDP2)
                                           : nullptr;
    if (panel && drag_.handle(panel, e, this)) return true;
    return QWidget::eventFilter(watched, e);
}

void TForm31::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    for (QWidget* panel : {static_cast<QWidget*>(ZDP), static_cast<QWidget*>(ZDP2)})
        KeepPanelInside(panel, this);
    refreshButtons();
}

void TForm31::closeEvent(QCloseEvent* e) {
    // nothing to write: the trips are the window's own copies
    if (model_.displays().sorted) model_.ToggleSorted();
    P_EIN_SK->hide();
    P_HILF->hide();
    E_dt2->hide();
    e->accept();
}

}  // namespace vx
