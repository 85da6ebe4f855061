#include "diary/ui/tform33.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "app/ui/ways_back.h"
#include "diary/diary_distributions.h"
#include "diary/ui/calendar_pictures.h"
#include "trip/cp1252.h"
#include "trip/zone_bounds.h"

namespace vx {

namespace {

constexpr int kHelpPage = 2;
constexpr int kWeekChoiceSlot = 6;  // element of the long-term graph settings
constexpr int kSlotDrawingArea = 0, kSlotGrid = 8, kSlotText = 9, kSlotRunner = 11;

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

QColor ColourOf(std::int32_t c) {
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The grid

CalendarGrid::CalendarGrid(TForm33& form) : QAbstractScrollArea(&form), form_(form) {
    setObjectName(QStringLiteral("CalGrid"));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    verticalScrollBar()->setSingleStep(1);
    viewport()->setAutoFillBackground(false);
}

int CalendarGrid::topRow() const {
    return verticalScrollBar()->value() + 1;
}

QRect CalendarGrid::cellRect(int row, int column) const {
    const int w = CalendarColumnWidth(viewport()->width());
    const int x = column == 0 ? 0 : kCalendarNumberWidth + (column - 1) * w;
    const int y = kCalendarTitleHeight + (row - topRow()) * kCalendarRowHeight;
    return QRect(x, y, column == 0 ? kCalendarNumberWidth : w, kCalendarRowHeight);
}

int CalendarGrid::rowAt(int y) const {
    if (y < kCalendarTitleHeight) return 0;
    const int row = (y - kCalendarTitleHeight) / kCalendarRowHeight + topRow();
    return row <= form_.model_.rows() ? row : 0;
}

int CalendarGrid::bottomVisibleRow() const {
    const int rows = form_.model_.rows();
    if (rows == 0) return 0;
    const int row =
        (std::max(viewport()->height() - 30, kCalendarTitleHeight) - kCalendarTitleHeight) /
            kCalendarRowHeight +
        topRow();
    return std::clamp(row, 1, rows);
}

void CalendarGrid::updateScrollRange() {
    const int visible =
        std::max(1, (viewport()->height() - kCalendarTitleHeight) / kCalendarRowHeight);
    verticalScrollBar()->setRange(0, std::max(0, form_.model_.rows() - visible));
    verticalScrollBar()->setPageStep(visible);
}

void CalendarGrid::scrollToRow(int row) {
    verticalScrollBar()->setValue(row - 1);
}

void CalendarGrid::resizeEvent(QResizeEvent* e) {
    QAbstractScrollArea::resizeEvent(e);
    updateScrollRange();
}

void CalendarGrid::scrollContentsBy(int, int) {
    viewport()->update();
    form_.updateWeekButton();
}

void CalendarGrid::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    const QPoint at = e->position().toPoint();
    const int row = rowAt(at.y());
    const int column = CalendarColumnAt(at.x(), viewport()->width());
    if (row < 1 || column < 0) return;  // title row, beyond the rows or the columns
    Q_EMIT cellClicked(row, column, at.y() - cellRect(row, column).top());
}

void CalendarGrid::paintEvent(QPaintEvent*) {
    QPainter p(viewport());
    p.fillRect(viewport()->rect(), QColor(128, 128, 128));
    QFont font(QStringLiteral("Verdana"));
    font.setPixelSize(11);
    p.setFont(font);
    const int last =
        std::min(form_.model_.rows(), topRow() + viewport()->height() / kCalendarRowHeight + 1);
    for (int row = topRow(); row <= last; ++row) paintRow(p, row);
    paintTitles(p);
}

void CalendarGrid::paintTitles(QPainter& p) {
    const QRect title(0, 0, viewport()->width(), kCalendarTitleHeight);
    p.fillRect(title, QColor(128, 128, 128));
    p.setPen(form_.colour(kSlotText));
    p.drawText(QRect(0, 0, kCalendarNumberWidth, kCalendarTitleHeight), Qt::AlignCenter,
               form_.week_title_);
    for (int c = 1; c <= 8; ++c) {
        const QRect r = cellRect(1, c);
        const QString text = c <= 7 ? form_.day_names_.value(c - 1) : form_.summary_text_;
        p.drawText(QRect(r.left(), 0, r.width(), kCalendarTitleHeight), Qt::AlignCenter, text);
    }
}

void CalendarGrid::paintRow(QPainter& p, int row) {
    const QRect number = cellRect(row, 0);
    p.setPen(form_.colour(kSlotText));
    p.drawText(number, Qt::AlignCenter, QString::number(form_.model_.origin.WeekNumber(row)));
    const QRect first = cellRect(row, 1);
    if (cell_.size() != first.size()) cell_ = QImage(first.size(), QImage::Format_RGB32);
    for (int c = 1; c <= 7; ++c) {
        paintDay(cell_, (row - 1) * 7 + c - 1);
        p.drawImage(cellRect(row, c).topLeft(), cell_);
    }
    const QRect week = cellRect(row, 8);
    p.fillRect(week, form_.colour(kSlotDrawingArea));
    paintWeek(p, week, row);
    p.setPen(form_.colour(kSlotGrid));
    p.drawLine(number.topLeft(), number.topRight());
}

void CalendarGrid::paintDay(QImage& cell, int index) {
    const QColor ground = form_.colour(kSlotDrawingArea);
    cell.fill(ground);
    QPainter p(&cell);
    p.setFont(font());
    QFont f(QStringLiteral("Verdana"));
    f.setPixelSize(11);
    p.setFont(f);
    const int w = cell.width(), h = cell.height();
    p.setPen(form_.colour(kSlotGrid));
    p.drawLine(0, 0, w - 1, 0);
    p.drawLine(w - 1, 0, w - 1, h - 1);
    p.drawLine(0, 16, w - 1, 16);
    p.setPen(form_.colour(kSlotText));
    p.drawText(QRect(0, 2, w, 14), Qt::AlignHCenter | Qt::AlignTop,
               form_.dateText(form_.model_.origin.DateOfIndex(index)));
    const DayTotals* day = form_.model_.Day(index);
    if (!day) return;
    if (day->time_min > 0) paintFigures(p, QRect(0, 0, w, h), *day, false);
    // zone bar
    const int shown = std::clamp(form_.zones_shown_, 0, kZoneBins);
    double total = 0;
    for (int k = 0; k < shown; ++k) total += day->zone_s[k];
    if (total > 0) {
        const double length = w - 8;
        double x = 5;
        for (int k = 0; k < shown; ++k) {
            const double part = length * day->zone_s[k] / total;
            p.fillRect(QRectF(x, 23, part, 10), form_.zoneColour(k));
            x += part;
        }
    }
    p.end();
    const SportPicture picture = PictureOfMarks(form_.model_.Marks(index));
    if (picture != SportPicture::None)
        StampRecoloured(cell, SportPictureImage(picture), QPoint(0, 30), ground,
                        form_.colour(kSlotRunner));
    if (index == form_.depp_index_)
        StampCopied(cell, DeppImage(), QPoint((w - 50) / 2, (h - 50) / 2));
}

void CalendarGrid::paintWeek(QPainter& p, const QRect& r, int row) {
    p.setPen(form_.colour(kSlotGrid));
    p.drawLine(0, r.top(), viewport()->width(), r.top());
    p.drawLine(0, r.bottom(), viewport()->width(), r.bottom());
    const DayTotals week = WeekTotals(form_.model_, row);
    if (week.time_min > 0) paintFigures(p, r, week, true);
    const int shown = std::clamp(form_.zones_shown_, 0, kZoneBins);
    const std::int32_t largest =
        shown > 0 ? *std::max_element(week.zone_s.begin(), week.zone_s.begin() + shown) : 0;
    if (largest > 0) {
        const int bar = (r.width() - 16) / shown;
        for (int k = 0; k < shown; ++k) {
            const int height = static_cast<int>(30.0 * week.zone_s[k] / largest);
            p.fillRect(r.left() + 8 + k * bar, r.top() + 33 - height, bar, height,
                       form_.zoneColour(k));
        }
    }
}

void CalendarGrid::paintFigures(QPainter& p, const QRect& r, const DayTotals& t, bool week) {
    const CalendarProfile& profile = form_.profile_;
    const bool imperial = form_.app_.settings.unit_flags & kUnitFeetMiles;
    const float weight = form_.app_.settings.riders[form_.app_.settings.current_rider].weight_kg;
    const int spacing = profile.spacing();
    int y = r.top() + 20 + spacing - (profile.lines() == 2 ? 10 : 0);
    p.setPen(form_.colour(kSlotText));
    const int line_height = 14;
    const QFont base = p.font();
    // y is the top of a line: the first line starts below the zone bar (23 .. 33 px)
    for (int k = 0; k < profile.lines(); ++k, y += spacing) {
        const FigureLine line = CalendarFigure(profile.codes[k], t, week, imperial, weight);
        const QRect band(r.left() + 2, y, r.width() - 7, line_height);
        const QString left = Q(line.left), right = Q(line.right), centre = Q(line.centre);
        // in a narrow column the line's font shrinks until its two values stand apart
        QFont font = base;
        const auto fits = [&](const QFont& f) {
            const QFontMetrics m(f);
            const int need = centre.isEmpty()
                                 ? m.horizontalAdvance(left) + m.horizontalAdvance(right) +
                                       m.horizontalAdvance(QLatin1Char(' '))
                                 : m.horizontalAdvance(centre);
            return need <= band.width();
        };
        while (font.pixelSize() > 7 && !fits(font)) font.setPixelSize(font.pixelSize() - 1);
        p.setFont(font);
        if (!left.isEmpty()) p.drawText(band, Qt::AlignLeft | Qt::AlignTop, left);
        if (!right.isEmpty()) p.drawText(band, Qt::AlignRight | Qt::AlignTop, right);
        if (!centre.isEmpty())
            p.drawText(QRect(r.left(), y, r.width(), line_height), Qt::AlignHCenter | Qt::AlignTop,
                       centre);
    }
    p.setFont(base);
}

// ---------------------------------------------------------------------------------------------
// The window

TForm33::TForm33(AppState& app, QWidget* parent) : QWidget(parent), app_(app) {
    setObjectName(QStringLiteral("TForm33"));
    build();
    retranslate();
}

void TForm33::build() {
    CalGrid = new CalendarGrid(*this);
    connect(CalGrid, &CalendarGrid::cellClicked, this, &TForm33::CalGridClick);
    auto tool = [this](const char* name) {
        auto* b = new QToolButton(this);
        b->setObjectName(QLatin1String(name));
        b->setMinimumSize(60, 30);
        return b;
    };
    SB_SEL = tool("SB_SEL");
    SB_NW = tool("SB_NW");
    SB_G6 = tool("SB_G6");
    connect(SB_G6, &QToolButton::clicked, this, [this] {
        if (model_.empty() || !openLongTerm) return;
        openLongTerm(LongTermRange(model_, CalGrid->bottomVisibleRow(),
                                   app_.settings.long_term[kWeekChoiceSlot]));
    });
    L_Legend = new QLabel(this);
    L_Legend->setObjectName(QStringLiteral("L_Legend"));
    L_Legend->setFixedHeight(25);
    // the legend stands on a row of its own: ten zones (565 px) beside the buttons would cut
    // the buttons' captions at the window's width of 900 px
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    for (int i = 0; i < 3; ++i) {
        RB_S[i] = new QRadioButton(this);
        RB_S[i]->setObjectName(QStringLiteral("RB_S%1").arg(i + 1));
        bottom->addWidget(RB_S[i]);
        connect(RB_S[i], &QRadioButton::clicked, this, [this, i] { chooseActiveProfile(i); });
    }
    RB_S[0]->setChecked(true);
    bottom->addWidget(SB_SEL);
    bottom->addWidget(SB_NW);
    bottom->addWidget(SB_G6);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 4);
    layout->addWidget(CalGrid, 1);
    layout->addWidget(L_Legend);
    layout->addLayout(bottom);
    connect(SB_SEL, &QToolButton::clicked, this, &TForm33::SB_SELClick);
    connect(SB_NW, &QToolButton::clicked, this, &TForm33::SB_NWClick);
    buildPanel();
}

void TForm33::buildPanel() {
    Cal_Edit = new QFrame(this);
    Cal_Edit->setObjectName(QStringLiteral("Cal_Edit"));
    Cal_Edit->setFrameShape(QFrame::Panel);
    Cal_Edit->setAutoFillBackground(true);
    Cal_Edit->setGeometry(40, 40, 330, 260);
    CB1 = new QComboBox(Cal_Edit);
    CB1->setObjectName(QStringLiteral("CB1"));
    CB1->addItems(
        {QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")});
    CB1->setGeometry(10, 10, 60, 24);
    for (int i = 0; i < 3; ++i) {
        RB_0[i] = new QRadioButton(Cal_Edit);
        RB_0[i]->setObjectName(QStringLiteral("RB_0%1").arg(i + 1));
        RB_0[i]->setGeometry(90 + 75 * i, 10, 75, 24);
        connect(RB_0[i], &QRadioButton::clicked, this, [this, i] { chooseEditedProfile(i); });
    }
    for (int i = 0; i < 5; ++i) {
        CB_Cal_Z[i] = new QComboBox(Cal_Edit);
        CB_Cal_Z[i]->setObjectName(QStringLiteral("CB_Cal_Z%1").arg(i + 1));
        CB_Cal_Z[i]->setGeometry(10, 44 + 30 * i, 310, 24);
        CB_Cal_Z[i]->setMaxVisibleItems(kCalendarFigureCodes);
    }
    Cal_OK = new QPushButton(Cal_Edit);
    Cal_OK->setObjectName(QStringLiteral("Cal_OK"));
    Cal_OK->setGeometry(10, 200, 100, 28);
    Cal_NO = new QPushButton(Cal_Edit);
    Cal_NO->setObjectName(QStringLiteral("Cal_NO"));
    Cal_NO->setGeometry(120, 200, 100, 28);
    ZDP_SB = new QPushButton(QStringLiteral("X"), Cal_Edit);
    ZDP_SB->setObjectName(QStringLiteral("ZDP_SB"));
    ZDP_SB->setGeometry(290, 200, 30, 28);
    connect(CB1, &QComboBox::activated, this, [this] { showSelectors(); });
    connect(Cal_OK, &QPushButton::clicked, this, &TForm33::Cal_OKClick);
    connect(Cal_NO, &QPushButton::clicked, this, &TForm33::Cal_NOClick);
    connect(ZDP_SB, &QPushButton::clicked, this, &QWidget::close);
    Cal_Edit->hide();
    EscapeHides(Cal_Edit);
}

void TForm33::retranslate() {
    setWindowTitle(tr("Kalender"));
    week_title_ = tr("KW");
    summary_text_ = tr("Summe");
    week_text_ = tr("Woche");
    day_names_ = {tr("Montag"),  tr("Dienstag"), tr("Mittwoch"), tr("Donnerstag"),
                  tr("Freitag"), tr("Samstag"),  tr("Sonntag")};
    for (int i = 0; i < 3; ++i) {
        RB_S[i]->setText(tr("Ansicht%1").arg(i + 1));
        RB_0[i]->setText(tr("Ansicht%1").arg(i + 1));
    }
    SB_G6->setText(tr("Diagramme"));
    SB_G6->setToolTip(tr("Diagramme zeigen"));
    SB_SEL->setText(tr("Sportart"));
    const QString hints[] = {tr("Auswertung  Rad (Leistung)"), tr("Auswertung  Rad (Puls)"),
                             tr("Auswertung  Lauf (Puls)")};
    SB_SEL->setToolTip(hints[sport_filter_]);
    Cal_OK->setText(tr("Übernehmen"));
    Cal_NO->setText(tr("Verwerfen"));
    const QStringList figures = {tr("Fahrzeit          Strecke"),
                                 tr("TSS™              IF™"),
                                 tr("RPM               Geschwindigkeit"),
                                 tr("RPM               Puls"),
                                 tr("Höhenmeter        Temperatur"),
                                 tr("Leistung ohne Null / mit Null"),
                                 tr("NP™[W]"),
                                 tr("Leistung ohne Null [W]"),
                                 tr("Leistung mit Null [W]"),
                                 tr("Puls"),
                                 tr("RPM"),
                                 tr("Geschwindigkeit"),
                                 tr("Arbeit"),
                                 tr("Fahrzeit"),
                                 tr("Strecke"),
                                 tr("TSS™"),
                                 tr("IF™"),
                                 tr("Höhenmeter"),
                                 tr("Temperatur"),
                                 tr("NP™/Gewicht [W/kg]")};
    for (QComboBox* cb : CB_Cal_Z) {
        const int current = cb->currentIndex();
        cb->clear();
        cb->addItems(figures);
        cb->setCurrentIndex(std::max(0, current));
    }
    CalGrid->viewport()->update();
}

void TForm33::changeEvent(QEvent* e) {
    if (e->type() == QEvent::LanguageChange) retranslate();
    QWidget::changeEvent(e);
}

bool TForm33::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) BuildCalendarView();
    return QWidget::event(e);
}

void TForm33::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F5 && showHelpPage) {
        showHelpPage(kHelpPage);
        return;
    }
    if (LeadBackOnEscape(this, e)) return;
    QWidget::keyPressEvent(e);
}

void TForm33::closeEvent(QCloseEvent* e) {
    Cal_Edit->hide();
    if (closeZonePie) closeZonePie();
    QWidget::closeEvent(e);
}

void TForm33::openFromMainWindow() {
    if (!placed_ && parentWidget() == nullptr) {
        resize(900, 4 * kCalendarRowHeight + kCalendarTitleHeight + 50 + 40 + 25);
        placed_ = true;
    }
    scroll_request_ = true;
    BuildCalendarView();
    show();
    raise();
    activateWindow();
}

void TForm33::openSettingsPanel() {
    openFromMainWindow();
    chooseEditedProfile(active_profile_);
    Cal_Edit->show();
    Cal_Edit->raise();
}

QColor TForm33::colour(int slot) const {
    return ColourOf(app_.settings.colours[static_cast<std::size_t>(slot)]);
}

QColor TForm33::zoneColour(int k) const {
    return ColourOf(app_.settings.zone_colours[static_cast<std::size_t>(k)]);
}

QString TForm33::zoneName(int k) const {
    const ZoneName& n = app_.settings.zone_names[static_cast<std::size_t>(k)];
    return Q(Cp1252ToUtf8(std::string(n.data(), strnlen(n.data(), n.size()))));
}

QString TForm33::dateText(double date) const {
    return Q(CalendarDateText(date, app_.settings.unit_flags));
}

void TForm33::BuildCalendarView() {
    zones_shown_ = CountZonesShown(app_.settings.current_zones());
    profile_ = ReadCalendarProfile(app_.settings.calendar_profiles, active_profile_);
    model_ = BuildCalendar(app_.trips.list, app_.trips.store, sport_filter_);
    if (!model_.empty()) {
        const CivilDate a = CivilDateOf(model_.origin.first_monday);
        const CivilDate b = CivilDateOf(model_.origin.last_sunday);
        const bool us = app_.settings.unit_flags & kUnitUsDate;
        char caption[160];
        std::snprintf(
            caption, sizeof caption,
            us ? "%s   %02i/%02i/%4i - %02i/%02i/%4i" : "%s   %02i.%02i.%4i - %02i.%02i.%4i",
            app_.settings.rider_folder.c_str(), us ? a.month : a.day, us ? a.day : a.month, a.year,
            us ? b.month : b.day, us ? b.day : b.month, b.year);
        setWindowTitle(QString::fromUtf8(caption));
    }
    CalGrid->updateScrollRange();
    if (scroll_request_) {
        CalGrid->scrollToRow(CalGrid->verticalScrollBar()->maximum() + 1);
        scroll_request_ = false;
    }
    updateLegend();
    updateWeekButton();
    CalGrid->viewport()->update();
}

void TForm33::updateLegend() {
    const int shown = std::clamp(zones_shown_, 0, kZoneBins);
    QPixmap legend(std::max(1, 15 + 55 * shown), 25);
    legend.fill(palette().color(QPalette::Window));
    QPainter p(&legend);
    const QColor text = colour(kSlotText);
    for (int k = 0; k < shown; ++k) {
        const QRect r(15 + 55 * k, 6, 52, 16);
        p.fillRect(r, zoneColour(k));
        p.setPen(zoneColour(k) == text ? QColor(Qt::white) : text);
        p.drawText(r, Qt::AlignCenter, zoneName(k).left(5));
    }
    p.end();
    L_Legend->setPixmap(legend);
}

void TForm33::updateWeekButton() {
    const std::int32_t choice = app_.settings.long_term[kWeekChoiceSlot];
    SB_NW->setText(Q(WeekChoiceLabel(choice)));
    if (!model_.empty())
        SB_NW->setToolTip(Q(WeekChoiceHint(model_, CalGrid->bottomVisibleRow(), choice)));
}

void TForm33::SB_SELClick() {
    sport_filter_ = (sport_filter_ + 1) % 3;
    retranslate();
    close();
    if (reopen)
        reopen();
    else
        openFromMainWindow();
}

void TForm33::SB_NWClick() {
    std::int32_t& choice = app_.settings.long_term[kWeekChoiceSlot];
    choice = NextWeekChoice(choice);
    app_.WriteSettings();  // a choice made is a setting kept
    updateWeekButton();
}

void TForm33::chooseActiveProfile(int profile) {
    active_profile_ = profile;
    profile_ = ReadCalendarProfile(app_.settings.calendar_profiles, active_profile_);
    CalGrid->viewport()->update();
}

void TForm33::chooseEditedProfile(int profile) {
    edited_profile_ = profile;
    RB_0[profile]->setChecked(true);
    CB1->setCurrentIndex(ReadCalendarProfile(app_.settings.calendar_profiles, profile).line_choice);
    showSelectors();
}

void TForm33::showSelectors() {
    const CalendarProfile p = ReadCalendarProfile(app_.settings.calendar_profiles, edited_profile_);
    const int lines = CB1->currentIndex() + 2;
    for (int i = 0; i < 5; ++i) {
        CB_Cal_Z[i]->setCurrentIndex(p.codes[i]);
        CB_Cal_Z[i]->setVisible(i < lines);
    }
}

void TForm33::Cal_OKClick() {
    CalendarProfile p;
    p.line_choice = CB1->currentIndex();
    for (int i = 0; i < 5; ++i) p.codes[i] = std::max(0, CB_Cal_Z[i]->currentIndex());
    WriteCalendarProfile(app_.settings.calendar_profiles, edited_profile_, p);
    app_.WriteSettings();
    chooseActiveProfile(active_profile_);
}

void TForm33::Cal_NOClick() {
    chooseEditedProfile(edited_profile_);
}

void TForm33::stampDepp(int row, int column) {
    depp_index_ = (row - 1) * 7 + column - 1;
    CalGrid->viewport()->update();
    // The picture stays for two seconds; the window goes on answering meanwhile.
    const int index = depp_index_;
    QTimer::singleShot(2000, this, [this, index] {
        if (depp_index_ != index) return;
        depp_index_ = -1;
        CalGrid->viewport()->update();
    });
}

void TForm33::CalGridClick(int row, int column, int y_in_row) {
    const CalendarClick hit = CalendarHit(model_, row, column, y_in_row);
    switch (hit.action) {
        case CalendarAction::None:
            return;
        case CalendarAction::WeekChart:
        case CalendarAction::DayChart:
            if (showDistributions)
                showDistributions(hit.date, hit.action == CalendarAction::WeekChart);
            return;
        case CalendarAction::DayPie:
        case CalendarAction::WeekPie: {
            std::vector<std::string> names;
            for (int k = 0; k < kZoneBins; ++k) names.push_back(zoneName(k).toStdString());
            const ZonePieContent pie =
                hit.action == CalendarAction::DayPie
                    ? DayZonePie(model_, hit.day_index, zones_shown_, names,
                                 app_.settings.unit_flags)
                    : WeekZonePie(model_, hit.row, zones_shown_, names, app_.settings.unit_flags,
                                  week_text_.toStdString());
            if (pie.show && showZonePie) showZonePie(pie);
            return;
        }
        case CalendarAction::WeekDiary:
            if (openDiaryMarked) openDiaryMarked(hit.date, true);
            return;
        case CalendarAction::DayDiary: {
            const bool opened = openDiaryMarked && openDiaryMarked(hit.date, false);
            if (opened) {
                empty_day_clicks_ = 0;
            } else if (++empty_day_clicks_ % 4 == 0) {
                stampDepp(row, column);
            }
            return;
        }
    }
}

}  // namespace vx
