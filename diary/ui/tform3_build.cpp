// The diary's controls, where they stand, and their texts in the window's language.
#include "diary/ui/tform3.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>

#include "app/ui/core_messages.h"
#include "app/ui/decimal_comma.h"
#include "app/ui/language.h"
#include "app/ui/screen_fit.h"
#include "app/ui/summary_texts.h"
#include "app/ui/ways_back.h"
#include "diary/diary_entries.h"
#include "diary/diary_notes.h"
#include "trip/trip_list.h"

namespace vx {

namespace {

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

}  // namespace

void TForm3::build() {
    auto* layout = new QVBoxLayout(this);
    auto* strip = new QHBoxLayout;
    layout->addLayout(strip);
    auto button = [this, strip](const char* name) {
        auto* b = new CommandButton(QString::fromLatin1(name), this);
        b->setFocusPolicy(Qt::NoFocus);
        strip->addWidget(b);
        return b;
    };
    SB_GRAF = button("SB_GRAF");
    SB_DATEN = button("SB_DATEN");
    SB_AW = button("SB_AW");
    SB_AW->setCheckable(true);
    SB_GRA2 = button("SB_GRA2");
    SB_PRS = button("SB_PRS");
    SB_PP = button("SB_PP");
    SB_TRIP_KILL = button("SB_TRIP_KILL");
    SB_NO_RIDE = button("SB_NO_RIDE");
    SB_NO_RIDE->setCheckable(true);
    SB_SEL_ALL = button("SB_SEL_ALL");
    SB_SEL_ALL->setCheckable(true);
    SB_SOAZ = button("SB_SOAZ");
    SB_SOZA = button("SB_SOZA");
    SB_SOZA->hide();
    SB_STAT = button("SB_STAT");
    SB_PT = button("SB_PT");
    SB_GD = button("SB_GD");
    SB_PA = button("SB_PA");
    SB_STA2 = button("SB_STA2");
    SB_DEO_CSV = button("SB_DEO_CSV");
    SB_MAIL = button("SB_MAIL");
    SB_DEO_DEO = button("SB_DEO_DEO");
    SB_COLLEC = button("SB_COLLEC");
    strip->addStretch(1);
    SB_BACK = button("SB_BACK");
    connect(SB_BACK, &QToolButton::clicked, this, [this] { LeadBack(this); });
    connect(SB_GRA2, &QToolButton::clicked, this, &TForm3::SB_GRA2Click);

    L_MSG = new QLabel(this);
    L_MSG->setObjectName(QStringLiteral("L_MSG"));
    L_MSG->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold;"));
    layout->addWidget(L_MSG);

    SG_DB = new DiaryGridView(this);
    SG_DB->setObjectName(QStringLiteral("SG_DB"));
    table = new DiaryTableModel(diary_, this);
    SG_DB->setModel(table);
    SG_DB->horizontalHeader()->hide();
    SG_DB->verticalHeader()->hide();
    SG_DB->setSelectionMode(QAbstractItemView::SingleSelection);
    SG_DB->setSelectionBehavior(QAbstractItemView::SelectItems);
    SG_DB->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SG_DB->verticalHeader()->setDefaultSectionSize(20);
    QFont mono(QStringLiteral("Monospace"));
    mono.setStyleHint(QFont::TypeWriter);
    SG_DB->setFont(mono);
    layout->addWidget(SG_DB, 1);

    LB_SORT = new QListWidget(this);
    LB_SORT->setObjectName(QStringLiteral("LB_SORT"));
    LB_SORT->hide();

    E_SEARCH = new QLineEdit(this);
    E_SEARCH->setObjectName(QStringLiteral("E_SEARCH"));
    E_SEARCH->hide();

    auto panel = [this](const char* name) {
        auto* f = new QFrame(this);
        f->setObjectName(QString::fromLatin1(name));
        f->setFrameShape(QFrame::Panel);
        f->setAutoFillBackground(true);
        f->hide();
        return f;
    };
    P_PERIOD = panel("P_PERIOD");
    {
        auto* l = new QHBoxLayout(P_PERIOD);
        ED_FROM = new QDateEdit(P_PERIOD);
        ED_TO = new QDateEdit(P_PERIOD);
        for (QDateEdit* d : {ED_FROM, ED_TO}) {
            d->setDateRange(QDate(2000, 1, 1), QDate(2099, 12, 31));
            d->setCalendarPopup(true);
            l->addWidget(d);
        }
        B_PERIOD_OK = new QPushButton(P_PERIOD);
        B_PERIOD_NO = new QPushButton(P_PERIOD);
        l->addWidget(B_PERIOD_OK);
        l->addWidget(B_PERIOD_NO);
    }
    P_NOTE = panel("P_NOTE");
    {
        auto* l = new QVBoxLayout(P_NOTE);
        M_NOTE = new QPlainTextEdit(P_NOTE);
        M_NOTE->setObjectName(QStringLiteral("M_NOTE"));
        M_NOTE->setMinimumSize(360, 80);
        E_COMMENT2 = new QLineEdit(P_NOTE);
        E_COMMENT2->setObjectName(QStringLiteral("E_COMMENT2"));
        auto* b = new QHBoxLayout;
        B_NOTE_OK = new QPushButton(P_NOTE);
        B_NOTE_NO = new QPushButton(P_NOTE);
        b->addWidget(B_NOTE_OK);
        b->addWidget(B_NOTE_NO);
        // the kind of an entry without recording, offered only for such entries
        auto* kinds = new QHBoxLayout;
        for (int k = 0; k < 5; ++k) {
            NOTE_KIND[static_cast<std::size_t>(k)] = new QRadioButton(P_NOTE);
            NOTE_KIND[static_cast<std::size_t>(k)]->setObjectName(
                QStringLiteral("NOTE_KIND%1").arg(k + 3));
            kinds->addWidget(NOTE_KIND[static_cast<std::size_t>(k)]);
        }
        l->addWidget(M_NOTE);
        l->addWidget(E_COMMENT2);
        l->addLayout(kinds);
        l->addLayout(b);
    }
    P_KILL = panel("P_KILL");
    {
        auto* l = new QHBoxLayout(P_KILL);
        L_KILL = new QLabel(P_KILL);
        B_KILL_OK = new QPushButton(P_KILL);
        B_KILL_NO = new QPushButton(P_KILL);
        l->addWidget(L_KILL);
        l->addWidget(B_KILL_OK);
        l->addWidget(B_KILL_NO);
    }
    P_NR = panel("P_NR");
    {
        auto* l = new QVBoxLayout(P_NR);
        auto row = [&](int i, QWidget* w) {
            auto* r = new QHBoxLayout;
            L_NR[static_cast<std::size_t>(i)] = new QLabel(P_NR);
            L_NR[static_cast<std::size_t>(i)]->setMinimumWidth(110);
            r->addWidget(L_NR[static_cast<std::size_t>(i)]);
            r->addWidget(w);
            l->addLayout(r);
        };
        NR_DATE = new QDateEdit(P_NR);
        NR_DATE->setDateRange(QDate(2000, 1, 1), QDate(2099, 12, 31));
        NR_DATE->setCalendarPopup(true);
        NR_TIME = new QTimeEdit(P_NR);
        NR_TIME->setDisplayFormat(QStringLiteral("HH:mm"));
        NR_DURATION = new QTimeEdit(P_NR);
        NR_DURATION->setDisplayFormat(QStringLiteral("HH:mm:ss"));
        NR_DIST = new QLineEdit(P_NR);
        NR_HR = new QLineEdit(P_NR);
        NR_TEMP = new QLineEdit(P_NR);
        row(0, NR_DATE);
        row(1, NR_TIME);
        row(2, NR_DURATION);
        row(3, NR_DIST);
        row(4, NR_HR);
        row(5, NR_TEMP);
        NR_NOTE = new QPlainTextEdit(P_NR);
        NR_NOTE->setMaximumHeight(60);
        l->addWidget(NR_NOTE);
        auto* kinds = new QHBoxLayout;
        for (int k = 0; k < 5; ++k) {
            NR_KIND[static_cast<std::size_t>(k)] = new QRadioButton(P_NR);
            kinds->addWidget(NR_KIND[static_cast<std::size_t>(k)]);
        }
        l->addLayout(kinds);
        B_NR_OK = new QPushButton(P_NR);
        l->addWidget(B_NR_OK);
    }
    P_SUM = panel("P_SUM");
    {
        auto* l = new QVBoxLayout(P_SUM);
        L_SUM = new QLabel(P_SUM);
        L_SUM->setFont(mono);
        l->addWidget(L_SUM);
    }

    connect(SB_GRAF, &QToolButton::clicked, this, &TForm3::SB_GRAFClick);
    connect(SB_DATEN, &QToolButton::clicked, this, &TForm3::SB_DATENClick);
    connect(SB_PP, &QToolButton::clicked, this, &TForm3::SB_PPClick);
    connect(SB_AW, &QToolButton::clicked, this, &TForm3::SB_AWClick);
    connect(SB_AW, &CommandButton::rightClicked, this, &TForm3::showRowDistributions);
    connect(SB_TRIP_KILL, &QToolButton::clicked, this, &TForm3::SB_TRIP_KILLClick);
    connect(SB_NO_RIDE, &QToolButton::clicked, this, &TForm3::SB_NO_RIDEClick);
    connect(SB_SEL_ALL, &QToolButton::clicked, this, &TForm3::SB_SEL_ALLClick);
    connect(SB_SEL_ALL, &CommandButton::rightClicked, this, &TForm3::SB_SEL_ALLRightClick);
    connect(SB_STAT, &QToolButton::clicked, this, &TForm3::SB_STATClick);
    connect(SB_PT, &QToolButton::clicked, this, &TForm3::SB_PTClick);
    connect(SB_PA, &QToolButton::clicked, this, &TForm3::SB_PAClick);
    connect(SB_STA2, &QToolButton::clicked, this, &TForm3::SB_STA2Click);
    connectDistributions();
    buildMarkedCommands();  // before buildExport: the info panel is shared
    buildExport();
    auto sort_button = [this](bool ascending) {
        sort_ascending_ = ascending;
        LB_SORT->clear();
        for (const std::string& t : diary_.texts().sort_titles)
            LB_SORT->addItem(QLatin1Char(' ') + Q(t));
        LB_SORT->setGeometry(20, 60, 220, 360);
        LB_SORT->show();
        LB_SORT->raise();
    };
    connect(SB_SOAZ, &QToolButton::clicked, this, [sort_button] { sort_button(true); });
    connect(SB_SOZA, &QToolButton::clicked, this, [sort_button] { sort_button(false); });
    auto swap = [this] {
        const bool up = SB_SOAZ->isVisible();
        SB_SOAZ->setVisible(!up);
        SB_SOZA->setVisible(up);
    };
    connect(SB_SOAZ, &CommandButton::rightClicked, this, swap);
    connect(SB_SOZA, &CommandButton::rightClicked, this, swap);
    connect(LB_SORT, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { sortChosen(LB_SORT->row(item)); });
    connect(SG_DB, &QTableView::clicked, this, &TForm3::cellClicked);
    connect(
        SG_DB->selectionModel(), &QItemSelectionModel::currentChanged, this,
        [this](const QModelIndex& current) { current_trip_ = diary_.TripOfRow(current.row()); });
    connect(SG_DB, &QTableView::doubleClicked, this, &TForm3::cellDoubleClicked);
    connect(E_SEARCH, &QLineEdit::returnPressed, this, [this] {
        const std::size_t n = diary_.Search(app_.trips.list, E_SEARCH->text().toStdString());
        E_SEARCH->hide();
        L_MSG->setText(tr("%n Fahrten gefunden", nullptr, static_cast<int>(n)));
        refresh();
    });
    connect(B_PERIOD_OK, &QPushButton::clicked, this, [this] {
        DiaryPeriod p;
        p.start = ED_FROM->date().toString(QStringLiteral("yyyyMMdd")).toStdString();
        p.end = ED_TO->date().toString(QStringLiteral("yyyyMMdd")).toStdString();
        diary_.SetPeriod(p);
        P_PERIOD->hide();
        retranslate();
    });
    connect(B_PERIOD_NO, &QPushButton::clicked, P_PERIOD, &QWidget::hide);
    connect(B_NOTE_OK, &QPushButton::clicked, this, &TForm3::saveNote);
    connect(B_NOTE_NO, &QPushButton::clicked, P_NOTE, &QWidget::hide);
    connect(B_KILL_OK, &QPushButton::clicked, this, [this] {
        if (kill_trip_) diary_.Erase(app_.trips, app_.settings, *kill_trip_);
        kill_trip_.reset();
        P_KILL->hide();
        refresh();
    });
    connect(B_KILL_NO, &QPushButton::clicked, P_KILL, &QWidget::hide);
    connect(B_NR_OK, &QPushButton::clicked, this, &TForm3::acceptEntry);
    for (QLineEdit* e : {NR_DIST, NR_HR, NR_TEMP}) CommaEntersPoint(e);
}

DiaryTexts TForm3::texts() const {
    DiaryTexts t;
    const QString titles[] = {tr("Datum / Zeit"),
                              tr("Kommentar"),
                              tr("Zeit"),
                              tr("Strecke"),
                              tr(" Leistung 1"),
                              tr("Puls"),
                              tr("RPM"),
                              tr("Geschw."),
                              tr("Temp."),
                              QStringLiteral("  NP™"),
                              QStringLiteral("  TSS™"),
                              QStringLiteral("  IF™"),
                              tr(" D HÖHE"),
                              tr("Arbeit"),
                              tr(" Leistung 2"),
                              tr("Kommentar2"),
                              tr("Arbeit"),
                              tr("Gewicht")};
    for (std::size_t i = 0; i < t.titles.size(); ++i) t.titles[i] = titles[i].toStdString();
    const int sort_from[] = {0, 1, 15, 2, 3, 4, 14, 5, 6, 7, 8, 9, 10, 11, 12, 13, 17};
    for (std::size_t i = 0; i < t.sort_titles.size(); ++i)
        t.sort_titles[i] = (i >= 11 && i <= 13 ? std::string(" ") : std::string()) +
                           t.titles[static_cast<std::size_t>(sort_from[i])];
    t.diary = tr("Tagebuch").toStdString();
    t.no_comment = tr("kein Kommentar").toStdString();
    t.total_time = tr("Gesamtzeit").toStdString();
    t.select_all = tr("Alle Fahrten wählen").toStdString();
    t.selective = tr("Auswahl").toStdString();
    t.click_start_date = tr("Anfangsdatum anklicken").toStdString();
    t.click_end_date = tr("Enddatum anklicken").toStdString();
    t.sort_hint = tr("Sortieren auf- oder abwärts (rechte Maustaste)").toStdString();
    t.delete_question = tr("Wollen Sie die Fahrt wirklich löschen?").toStdString();
    t.select_two = tr("Es wurden keine 2 Fahrten markiert").toStdString();
    t.different_rate = tr("Speicherintervalle ungleich").toStdString();
    t.missing_heart_rate = tr("Puls Aufzeichnung fehlerhaft").toStdString();
    t.select_one_or_more = tr("Bitte eine oder mehrere Fahrten markieren").toStdString();
    return t;
}

void TForm3::retranslate() {
    diary_.SetTexts(texts());
    const DiaryTexts& t = diary_.texts();
    auto set = [](CommandButton* b, const QString& caption, const QString& hint) {
        b->setText(caption);
        b->setToolTip(hint);
    };
    set(SB_GRAF, tr("Grafik"), tr("Fahrt als Grafik zeigen"));
    set(SB_DATEN, tr("Zahlen"), tr("Fahrt numerisch zeigen"));
    set(SB_AW, tr("Auswertung"), tr("Auswertung Fahrt / Diagramme mit Rechtsklick"));
    set(SB_GRA2, tr("Vergleich"), tr("2 Fahrten grafisch vergleichen"));
    retranslateDistributions();
    retranslateMarkedCommands();
    set(SB_PP, tr("P/HF"), tr("Analyse Leistung - Puls"));
    set(SB_TRIP_KILL, tr("Löschen"), tr("Fahrt löschen"));
    set(SB_NO_RIDE, tr("Eintrag"), tr("Dateneingabe für Läufer/Schwimmer"));
    set(SB_SEL_ALL, tr("Alle"), Q(diary_.SelectAllHint(app_.settings)));
    set(SB_SOAZ, tr("Sortieren A-Z"), Q(t.sort_hint));
    set(SB_SOZA, tr("Sortieren Z-A"), Q(t.sort_hint));
    set(SB_STAT, tr("Statistik"), tr("Statistik in Zahlen und Grafik für markierte Fahrten"));
    set(SB_PT, tr("P-Dauer"), tr("Dauer der Leistung"));
    set(SB_PA, tr("P-Profil"), tr("Leistungsprofil"));
    set(SB_STA2, tr("Zonen"), tr("Statistik Trainingszonen"));
    set(SB_BACK, tr("Hauptfenster"), tr("Tagebuch schließen, zurück zum Hauptfenster"));
    for (QDateEdit* d : {ED_FROM, ED_TO, NR_DATE}) LocalisePicker(d);
    B_PERIOD_OK->setText(tr("Übernehmen"));
    B_PERIOD_NO->setText(tr("Verwerfen"));
    B_NOTE_OK->setText(tr("Speichern"));
    B_NOTE_NO->setText(tr("Verwerfen"));
    L_KILL->setText(Q(t.delete_question));
    B_KILL_OK->setText(tr("Löschen"));
    B_KILL_NO->setText(tr("Nein"));
    const QString nr[] = {tr("Datum"),   tr("Zeit"), tr("Dauer"),
                          tr("Strecke"), tr("Puls"), tr("Temperatur")};
    for (std::size_t i = 0; i < L_NR.size(); ++i) L_NR[i]->setText(nr[i]);
    const QString kinds[] = {tr("Laufen"), tr("Schwimmen"), tr("Rad"), tr("Ski"), tr("Sonstiges")};
    for (std::size_t i = 0; i < NR_KIND.size(); ++i) {
        NR_KIND[i]->setText(kinds[i]);
        NOTE_KIND[i]->setText(kinds[i]);
    }
    B_NR_OK->setText(tr("Übernehmen"));
    retranslateExport();
    setWindowTitle(Q(diary_.Caption(app_.settings)));
    if (!opening_ && isVisible()) diary_.Rebuild(app_.trips, app_.settings);
    table->refresh();
}

}  // namespace vx
