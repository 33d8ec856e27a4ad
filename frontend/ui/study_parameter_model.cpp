#include "ui/study_parameter_model.h"

#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

#include "components/general_format.h"
#include "components/unit_codes.h"

namespace vantu {
namespace {

constexpr int kDigits = 10;

QString number(double x) { return QString::fromStdString(formatGeneral(x, kDigits)); }

QStringList toList(const std::vector<std::string>& names) {
    QStringList out;
    for (const std::string& n : names) out << QString::fromStdString(n);
    return out;
}

// The numbers of a text ("0, 2", "50 60 70"); false with the offending word in `bad`.
bool parseNumbers(const QString& text, std::vector<double>& out, QString& bad) {
    out.clear();
    for (const QString& word : text.split(QRegularExpression("[,;\\s]+"), Qt::SkipEmptyParts)) {
        bool ok = false;
        const double x = QLocale::c().toDouble(word, &ok);
        if (!ok || !std::isfinite(x)) {
            bad = word;
            return false;
        }
        out.push_back(x);
    }
    return true;
}

// The numbers a distribution starts with for a change (about 1 for a scale, 0 for a shift).
std::vector<double> startingNumbers(const std::string& type, const std::string& change) {
    const double centre = change == "scale" ? 1 : 0;
    if (type == "normal") return {centre, 0.1};
    if (type == "lognormal") return {1, 0.1};
    if (type == "uniform") return {centre - 0.1, centre + 0.1};
    if (type == "triangular") return {centre - 0.1, centre, centre + 0.1};
    return {centre};
}

const char* const kHeaders[] = {"Layer", "Value", "Change", "Distribution", "Numbers", "Truncation Min", "Truncation Max"};

}  // namespace

TStudyParameterModel::TStudyParameterModel(StudyDocument& document, std::vector<bool> sandLayers, int unitSystem,
                                           QObject* parent)
    : QAbstractTableModel(parent), document_(document), sand_(std::move(sandLayers)), unitSystem_(unitSystem) {}

void TStudyParameterModel::addParameter() {
    StudyRow row;
    row.layer = sand_.empty() ? 0 : 1;
    const QStringList names = valueChoices(row.layer);
    const QString preferred = row.layer == 0 ? "total_length" : sand_.front() ? "friction_angle" : "undrained_shear_strength";
    row.value = (names.contains(preferred) ? preferred : names.value(0)).toStdString();
    row.distribution = document_.grid ? "values" : "normal";
    row.numbers = startingNumbers(row.distribution, row.change);
    const int at = rowCount();
    beginInsertRows({}, at, at);
    document_.rows.push_back(row);
    document_.correlation.clear();  // no longer of the same parameters
    endInsertRows();
}

void TStudyParameterModel::removeParameter(int row) {
    if (row < 0 || row >= rowCount()) return;
    beginRemoveRows({}, row, row);
    document_.rows.erase(document_.rows.begin() + row);
    document_.correlation.clear();
    endRemoveRows();
}

void TStudyParameterModel::replaceDocument(const StudyDocument& document) {
    beginResetModel();
    document_ = document;
    endResetModel();
}

int TStudyParameterModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(document_.rows.size());
}

int TStudyParameterModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QString TStudyParameterModel::layerText(int layer) const {
    if (layer <= 0) return QStringLiteral("Pile");
    if (layer > static_cast<int>(sand_.size())) return QStringLiteral("%1 (no such layer)").arg(layer);
    return QStringLiteral("%1 (%2)").arg(layer).arg(sand_[static_cast<size_t>(layer - 1)] ? "sand" : "clay");
}

QStringList TStudyParameterModel::valueChoices(int layer) const {
    if (layer <= 0) return toList(StudyPileValueNames());
    const bool sand = layer > static_cast<int>(sand_.size()) || sand_[static_cast<size_t>(layer - 1)];
    return toList(StudyLayerValueNames(sand));
}

QString TStudyParameterModel::numbersText(const StudyRow& row, bool named) const {
    const std::vector<std::string> names = DistributionNumberNames(document_.grid ? "values" : row.distribution);
    QStringList parts;
    for (size_t k = 0; k < row.numbers.size(); ++k)
        parts << (named && k < names.size() ? QString::fromStdString(names[k]) + ' ' : QString()) + number(row.numbers[k]);
    return parts.join(", ");
}

QVariant TStudyParameterModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const StudyRow& r = document_.rows[static_cast<size_t>(index.row())];
    const bool display = role == Qt::DisplayRole, edit = role == Qt::EditRole;
    if (role == ChoicesRole) {
        switch (index.column()) {
        case Layer: {
            QStringList layers;
            for (int k = 1; k <= static_cast<int>(sand_.size()); ++k) layers << layerText(k);
            return layers << layerText(0);
        }
        case Value: return valueChoices(r.layer);
        case Change: return toList(StudyChanges());
        case Distribution: return document_.grid ? QStringList{"values"} : toList(StudyDistributions());
        default: return {};
        }
    }
    if (role == Qt::ToolTipRole && index.column() == Numbers) {
        const auto names = DistributionNumberNames(document_.grid ? "values" : r.distribution);
        if (names.empty()) return QStringLiteral("The values, separated by commas or blanks");
        QStringList n;
        for (const auto& s : names) n << QString::fromStdString(s);
        return QStringLiteral("%1, separated by commas or blanks").arg(n.join(", "));
    }
    if (!display && !edit) return {};
    switch (index.column()) {
    case Layer: return layerText(r.layer);
    case Value: {
        const QString name = QString::fromStdString(r.value);
        const std::string code = StudyValueUnitCode(r.value);
        if (edit || code.empty() || r.change == "scale") return name;
        return name + " (" + QString::fromStdString(units::caption(code, unitSystem_, units::CaptionStyle::GraphAxis)) + ")";
    }
    case Change: return QString::fromStdString(r.change);
    case Distribution: return QString::fromStdString(document_.grid ? "values" : r.distribution);
    case Numbers: return numbersText(r, display);
    case Lower: return r.lower ? number(*r.lower) : QString();
    case Upper: return r.upper ? number(*r.upper) : QString();
    }
    return {};
}

bool TStudyParameterModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole || index.row() >= rowCount()) return false;
    StudyRow& r = document_.rows[static_cast<size_t>(index.row())];
    const QString text = value.toString().trimmed();
    const QString where = QStringLiteral("Parameter %1, %2: ").arg(index.row() + 1).arg(kHeaders[index.column()]);
    int firstChanged = index.column(), lastChanged = index.column();
    switch (index.column()) {
    case Layer: {
        const QStringList choices = data(index, ChoicesRole).toStringList();
        const qsizetype at = choices.indexOf(text);
        if (at < 0) {
            emit refused(where + QStringLiteral("\"%1\" is not a layer of the project.").arg(text));
            return false;
        }
        r.layer = at == choices.size() - 1 ? 0 : static_cast<int>(at) + 1;
        const QStringList names = valueChoices(r.layer);
        if (!names.contains(QString::fromStdString(r.value))) r.value = names.value(0).toStdString();
        lastChanged = Value;
        break;
    }
    case Value:
        if (!valueChoices(r.layer).contains(text)) {
            emit refused(where + QStringLiteral("\"%1\" is not a value of %2.").arg(text, layerText(r.layer)));
            return false;
        }
        r.value = text.toStdString();
        break;
    case Change:
        if (!toList(StudyChanges()).contains(text)) return false;
        r.change = text.toStdString();
        lastChanged = Value;
        firstChanged = Value;
        break;
    case Distribution:
        if (!data(index, ChoicesRole).toStringList().contains(text)) return false;
        if (r.distribution != text.toStdString()) {
            r.distribution = text.toStdString();
            r.numbers = startingNumbers(r.distribution, r.change);
            if (r.distribution == "values") r.lower = r.upper = std::nullopt;
        }
        lastChanged = Upper;
        break;
    case Numbers: {
        std::vector<double> numbers;
        QString bad;
        if (!parseNumbers(text, numbers, bad)) {
            emit refused(where + QStringLiteral("\"%1\" is not a number.").arg(bad));
            return false;
        }
        const size_t wanted = DistributionNumberNames(document_.grid ? "values" : r.distribution).size();
        if ((wanted > 0 && numbers.size() != wanted) || numbers.empty()) {
            emit refused(where + (wanted > 0 ? QStringLiteral("%1 numbers are expected.").arg(wanted)
                                             : QStringLiteral("one or more values are expected.")));
            return false;
        }
        r.numbers = std::move(numbers);
        break;
    }
    case Lower:
    case Upper: {
        std::optional<double>& bound = index.column() == Lower ? r.lower : r.upper;
        if (text.isEmpty()) {
            bound.reset();
            break;
        }
        bool ok = false;
        const double x = QLocale::c().toDouble(text, &ok);
        if (!ok || !std::isfinite(x)) {
            emit refused(where + QStringLiteral("\"%1\" is not a number.").arg(text));
            return false;
        }
        bound = x;
        break;
    }
    default: return false;
    }
    emit dataChanged(this->index(index.row(), std::min(firstChanged, index.column())),
                     this->index(index.row(), std::max(lastChanged, index.column())));
    return true;
}

Qt::ItemFlags TStudyParameterModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    const StudyRow& r = document_.rows[static_cast<size_t>(index.row())];
    const bool truncation = index.column() == Lower || index.column() == Upper;
    // A list of values is not truncated, nor is a grid.
    if (!truncation || (!document_.grid && r.distribution != "values")) f |= Qt::ItemIsEditable;
    return f;
}

QVariant TStudyParameterModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Vertical) return section + 1;
    return section >= 0 && section < ColumnCount ? QString(kHeaders[section]) : QVariant();
}

}  // namespace vantu
