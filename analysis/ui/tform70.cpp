#include "analysis/ui/tform70.h"

#include <QCloseEvent>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTimer>
#include <cmath>
#include <cstdlib>

#include "analysis/ui/number_fields.h"
#include "trip/riders.h"

namespace vx {

namespace {

// The number a field holds; nullopt for anything else (a typo must not become 0).
std::optional<float> FieldNumber(const QString& text) {
    const std::optional<double> v = ParseFieldNumber(text.toStdString());
    if (!v || !std::isfinite(*v) || std::fabs(*v) > 1e9) return std::nullopt;
    return static_cast<float>(*v);
}

const QString kSkyBlue = QStringLiteral("background: #a6caf0;");
const QString kRed = QStringLiteral("background: #ff0000;");

}  // namespace

TForm70::TForm70(AppState& app, QWidget* parent) : QWidget(parent, Qt::Window), app_(app) {
    setObjectName(QStringLiteral("TForm70"));
    auto* grid = new QGridLayout(this);
    int row = 0;
    auto field = [&](QLineEdit*& e, const char* name, const char* start, const char* format) {
        auto* label = new QLabel(this);
        labels_.push_back(label);
        e = NewNumberField(this, name, QString::fromLatin1(start), 110);
        e->installEventFilter(this);
        fields_.push_back(e);
        formats_.push_back(format);
        connect(e, &QLineEdit::editingFinished, e, [e, format] {
            if (const std::optional<float> v = FieldNumber(e->text()))
                e->setText(PrintfText(format, *v));
        });
        grid->addWidget(label, row, 0);
        grid->addWidget(e, row, 1);
        ++row;
    };
    SEL_RAD = NewBikeTypeBox(this);
    SEL_REIFEN = NewTyreBox(this);
    auto* presets = new QHBoxLayout;
    for (int p = 0; p < kControlPresetCount; ++p) {
        auto* b = new QRadioButton(QStringLiteral("B%1").arg(p + 1), this);
        b->setObjectName(QStringLiteral("RadioButton%1").arg(p + 1));
        RadioButton[static_cast<std::size_t>(p)] = b;
        presets->addWidget(b);
        connect(b, &QRadioButton::clicked, this, [this, p] { RadioButtonClick(p); });
    }
    RadioButton[0]->setChecked(true);
    presets->addStretch(1);
    grid->addLayout(presets, row++, 0, 1, 4);
    grid->addWidget(SEL_RAD, row, 0, 1, 2);
    grid->addWidget(SEL_REIFEN, row++, 2, 1, 2);
    field(E_FL, "E_FL", "   1.72", "%8.2f");
    field(E_FG, "E_FG", "      71.3", "%8.1f");
    field(E_RG, "E_RG", "     8", "%8.1f");
    field(E_ZG, "E_ZG", "       0", "%8.1f");
    field(E_ST, "E_ST", "      0", "%8.2f");
    field(E_TE, "E_TE", "     20", "%8.1f");
    field(E_HN, "E_HN", "   350", "%8.0f");
    field(E_WG, "E_WG", "      0", "%8.1f");
    field(E_TF, "E_TF", "     90", "%8.0f");
    field(E_PO, "E_PO", "   160", "%8.0f");
    field(E_SP, "E_SP", "     30", "%8.1f");
    auto output = [&](QLineEdit*& out, const char* name, QLabel*& label, QLineEdit* beside) {
        out = new QLineEdit(this);
        out->setObjectName(QString::fromLatin1(name));
        out->setReadOnly(true);
        out->setFocusPolicy(Qt::NoFocus);
        out->setMaximumWidth(110);
        label = new QLabel(this);
        const int r = grid->indexOf(beside);
        int at = 0, col = 0, rs = 0, cs = 0;
        grid->getItemPosition(r, &at, &col, &rs, &cs);
        grid->addWidget(label, at, 2);
        grid->addWidget(out, at, 3);
    };
    output(Out_1, "Out_1", L_Out1, E_PO);
    output(Out_2, "Out_2", L_Out2, E_SP);
    Out_3 = new QLineEdit(this);
    Out_3->setObjectName(QStringLiteral("Out_3"));
    Out_3->setReadOnly(true);
    Out_3->setFocusPolicy(Qt::NoFocus);
    Out_3->setMinimumWidth(520);
    grid->addWidget(Out_3, row++, 0, 1, 4);
    Start = new QPushButton(this);
    Start->setObjectName(QStringLiteral("Start"));
    grid->addWidget(Start, row++, 0, 1, 4);
    LB_DIAG = new QListWidget(this);
    LB_DIAG->setObjectName(QStringLiteral("LB_DIAG"));
    LB_DIAG->hide();

    connect(Start, &QPushButton::clicked, this, &TForm70::StartClick);
    connect(SEL_RAD, &QComboBox::activated, this, &TForm70::SEL_RADChange);
    // Enter moves on to the next field (in the wind field it only computes); in the power,
    // speed and wind fields it computes as well
    for (QLineEdit* e : fields_)
        connect(e, &QLineEdit::returnPressed, this, [this, e] {
            if (e == E_PO || e == E_SP || e == E_WG) StartClick();
            if (e != E_WG) focusNextChild();
        });

    if (ReadControlPresets(app_.trips.paths.control_text, presets_)) fillFromPreset(0);
    SEL_RAD->setCurrentIndex(
        std::clamp(presets_.choices[0][0], 0, static_cast<std::int32_t>(kBikeTypeCount) - 1));
    SEL_REIFEN->setCurrentIndex(
        std::clamp(presets_.choices[1][0], 0, static_cast<std::int32_t>(kTyreCount) - 1));
    retranslate();
    adjustSize();
}

void TForm70::retranslate() {
    setWindowTitle(tr("KONTROLLRECHNUNG"));
    RetranslatePresetBoxes(SEL_RAD, SEL_REIFEN);
    const QString texts[] = {tr("FAHRER      GRÖSSE [m]"),
                             tr("FAHRER      GEWICHT  [kg]"),
                             tr("RAD             GEWICHT  [kg]"),
                             tr("RUCKSACK  GEWICHT [kg]"),
                             tr("Fahrbahnsteigung [%]   (Gefälle negativ)"),
                             tr("Luftemperatur  [Grad C]"),
                             tr("Höhe über NN [m]"),
                             tr("Windgeschwindigkeit [km/h]"),
                             tr("Trittfrequenz [RPM]"),
                             tr("POWER   [Watt]"),
                             tr("SPEED   [km/h]")};
    for (std::size_t i = 0; i < labels_.size(); ++i) labels_[i]->setText(texts[i]);
    L_Out1->setText(tr("--------> SPEED   [km/h]"));
    L_Out2->setText(tr("--------> POWER  [Watt]"));
    Start->setText(tr("BERECHNE"));
}

void TForm70::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() == QEvent::LanguageChange) retranslate();
}

bool TForm70::eventFilter(QObject* watched, QEvent* e) {
    // a click into a field selects its whole text
    if (e->type() == QEvent::FocusIn)
        if (auto* edit = qobject_cast<QLineEdit*>(watched))
            QTimer::singleShot(0, edit, [edit] { edit->selectAll(); });
    return QWidget::eventFilter(watched, e);
}

void TForm70::Open() {
    show();
    raise();
    activateWindow();
    StartClick();
}

void TForm70::OpenWithSection(const ControlSectionValues& v) {
    E_ST->setText(PrintfText("%8.2f", v.grade_pct));
    E_TF->setText(PrintfText("%8.1f", v.cadence_rpm));
    E_PO->setText(PrintfText("%8.1f", v.power_w));
    E_SP->setText(PrintfText("%8.1f", v.speed_kmh));
    E_TE->setText(PrintfText("%8.1f", v.temperature_c));
    E_HN->setText(PrintfText("%8.1f", v.altitude_m));
    Open();
}

void TForm70::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    StartClick();
}

void TForm70::closeEvent(QCloseEvent* e) {
    std::string error;
    if (!WriteControlPresets(app_.trips.paths.control_text, presets_, &error))
        QMessageBox::warning(this, QStringLiteral("CONTROLL_RECH.TXT"),
                             tr("Schreibschutz entfernen"), QMessageBox::Ok | QMessageBox::Cancel);
    QWidget::closeEvent(e);
}

void TForm70::fillFromPreset(int p) {
    const auto c = static_cast<std::size_t>(p);
    E_FG->setText(PrintfText("    %5.1f", presets_.values[kPresetRiderKg][c]));
    E_FL->setText(PrintfText("    %5.2f", presets_.values[kPresetHeight][c]));
    E_RG->setText(PrintfText("    %5.1f", presets_.values[kPresetBikeKg][c]));
    E_ZG->setText(PrintfText("    %5.1f", presets_.values[kPresetLuggageKg][c]));
    E_HN->setText(PrintfText("    %5.1f", presets_.values[kPresetAltitude][c]));
    SEL_RAD->setCurrentIndex(
        std::clamp(presets_.choices[0][c], 0, static_cast<std::int32_t>(kBikeTypeCount) - 1));
    SEL_REIFEN->setCurrentIndex(
        std::clamp(presets_.choices[1][c], 0, static_cast<std::int32_t>(kTyreCount) - 1));
}

void TForm70::RadioButtonClick(int preset) {
    if (preset < 0 || preset >= kControlPresetCount) return;
    fillFromPreset(preset);
    current_preset_ = preset;
    StartClick();
}

void TForm70::SEL_RADChange(int index) {
    SEL_REIFEN->setCurrentIndex(ControlTyreOf(index));
}

// The fields' numbers; nullopt with the first field that holds none marked red.
std::optional<ControlInputs> TForm70::readInputs() {
    ControlInputs in;
    const std::pair<QLineEdit*, float*> fields[] = {
        {E_FL, &in.rider_height_m}, {E_FG, &in.rider_kg},  {E_RG, &in.bike_kg},
        {E_ZG, &in.luggage_kg},     {E_ST, &in.grade_pct}, {E_TE, &in.temperature_c},
        {E_HN, &in.altitude_m},     {E_WG, &in.wind_kmh},  {E_TF, &in.cadence_rpm},
        {E_PO, &in.power_w},        {E_SP, &in.speed_kmh}};
    for (const auto& [field, value] : fields) {
        const std::optional<float> v = FieldNumber(field->text());
        if (!v) {
            field->setStyleSheet(kRed);
            field->setFocus();
            return std::nullopt;
        }
        field->setStyleSheet(QString());
        *value = *v;
    }
    in.bike_type = SEL_RAD->currentIndex();
    in.tyre = SEL_REIFEN->currentIndex();
    return in;
}

void TForm70::StartClick() {
    const std::optional<ControlInputs> read = readInputs();
    if (!read) {  // the presets keep their values
        Out_3->setStyleSheet(kRed);
        Out_3->setText(tr("Bitte eine Zahl eingeben"));
        return;
    }
    const ControlInputs& in = *read;
    const auto c = static_cast<std::size_t>(current_preset_);
    presets_.values[kPresetRiderKg][c] = in.rider_kg;
    presets_.values[kPresetHeight][c] = in.rider_height_m;
    presets_.values[kPresetBikeKg][c] = in.bike_kg;
    presets_.values[kPresetLuggageKg][c] = in.luggage_kg;
    presets_.values[kPresetAltitude][c] = in.altitude_m;
    presets_.choices[0][c] = in.bike_type;
    presets_.choices[1][c] = in.tyre;
    Out_3->setStyleSheet(kSkyBlue);
    LB_DIAG->clear();

    const ControlResult r = ComputeControl(in);
    for (const std::string& line : r.diagnostics) LB_DIAG->addItem(QString::fromStdString(line));
    if (!r.ok) {
        LB_DIAG->addItem(QStringLiteral("iteration  =%1").arg(r.iterations));
        Out_3->setStyleSheet(kRed);
        Out_3->setText(tr("KEINE RESULTATE FÜR DIESE EINGABEN"));
        E_ST->setStyleSheet(kRed);
        E_ST->setFocus();
        return;
    }
    Out_1->setText(PrintfText("%7.1f", r.speed_kmh));
    if (!r.descent) {
        Out_2->setText(PrintfText("%7.0f", r.power_w));
        Out_3->setText(QStringLiteral(" "));
        return;
    }
    Out_2->setText(QStringLiteral("   --------"));
    Out_3->setText(tr("RPM= 0 -> SPEED= %1 mit %2 W gebremst, ungebr.SPEED= %3")
                       .arg(PrintfText("%0.1f", in.speed_kmh).trimmed(),
                            PrintfText("%0.0f", r.brake_w).trimmed(),
                            PrintfText("%0.1f", r.free_kmh).trimmed()));
}

}  // namespace vx
