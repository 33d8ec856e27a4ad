// The parameters of a study as a table: one row per parameter, with its layer (or the
// pile), the value, the change, the distribution, the distribution's numbers and the
// optional truncation. The layer, value, change and distribution cells offer their
// choices through ChoicesRole; the value's choices follow the layer's soil type.
#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <vector>

#include "project/study_document.h"

namespace vantu {

class TStudyParameterModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Layer, Value, Change, Distribution, Numbers, Lower, Upper, ColumnCount };
    static constexpr int ChoicesRole = Qt::UserRole + 1;

    // `sandLayers`: per layer of the project, whether it is sand; `unitSystem` names the
    // values' units.
    TStudyParameterModel(StudyDocument& document, std::vector<bool> sandLayers, int unitSystem,
                         QObject* parent = nullptr);

    // A new parameter at the end (the first layer's strength, scaled, normal about 1).
    void addParameter();
    void removeParameter(int row);
    // Replaces the document as a whole (a study opened, the kind changed).
    void replaceDocument(const StudyDocument& document);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The layer cell's text for a layer number (0: the pile).
    QString layerText(int layer) const;

signals:
    // An entry that was not taken, and why.
    void refused(const QString& why);

private:
    QStringList valueChoices(int layer) const;
    QString numbersText(const StudyRow& row, bool named) const;

    StudyDocument& document_;
    std::vector<bool> sand_;
    int unitSystem_;
};

}  // namespace vantu
