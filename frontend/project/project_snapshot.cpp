#include "project/project_snapshot.h"

#include <stdexcept>
#include <type_traits>

namespace vantu {
namespace {

// Every field of the project that an edit may change, in one fixed order. The unit
// system comes first: the lengths and stresses after it are in its units.
template <class Project, class Visit>
void eachField(Project& p, Visit&& visit) {
    visit(p.UnitSystem);
    visit(p.Title);
    visit(p.Designer);
    visit(p.JobNumber);
    visit(p.PrintInterval);
    visit(p.IncrementLength);
    visit(p.Perimeter);
    visit(p.TipArea);
    visit(p.OuterDiameter);
    visit(p.InnerDiameter);
    visit(p.ElasticModulus);
    visit(p.StickupLength);
    visit(p.TotalLength);
    visit(p.EndSectionLength);
    visit(p.EndSectionInnerDiameter);
    visit(p.ZeroFrictionLength);
    visit(p.ConstantArea);
    visit(p.AreaOption);
    visit(p.ProfileBottom);
    visit(p.TaperAngle);
    visit(p.PileType);
    visit(p.Circular);
    visit(p.PlugCondition);
    visit(p.SettlementMethod);
    for (auto& m : p.CapacityMethods) visit(m);
    visit(p.ReducedResistance);
    visit(p.LoadType);
    visit(p.TensionReduction);
    visit(p.ClayDrained);
    visit(p.CriticalDepthOption);
    visit(p.CriticalDepth);
    visit(p.PrintExtraTz);
    visit(p.WaterTableDepth);
}

}  // namespace

TableSnapshot TableSnapshot::take(const TGridTable& table) {
    TableSnapshot s;
    s.units = table.units();
    s.rows = table.rowCount();
    s.columns.resize(static_cast<size_t>(table.columnCount()));
    for (int c = 0; c < table.columnCount(); ++c) {
        const TColumn& column = table.column(c);
        std::vector<Cell>& cells = s.columns[static_cast<size_t>(c)];
        cells.resize(static_cast<size_t>(s.rows));
        for (int r = 0; r < s.rows; ++r) {
            Cell& cell = cells[static_cast<size_t>(r)];
            switch (column.classCode()) {
                case kEnumColumn:
                case kIntColumn: cell.integer = column.valueAsInteger(r); break;
                case kFloatColumn: cell.real = column.valueAsReal(r); break;
                case kStringColumn: cell.text = column.displayText(r); break;
                case kTableColumn:
                    if (const TGridTable* nested = column.valueAsTable(r)) cell.nested.push_back(take(*nested));
                    break;
                default: break;
            }
        }
    }
    return s;
}

void TableSnapshot::restore(TGridTable& table) const {
    if (static_cast<int>(columns.size()) != table.columnCount())
        throw std::logic_error("A table snapshot does not fit its table");
    table.setUnits(units);
    table.setRowCount(rows);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < table.columnCount(); ++c) {
            TColumn& column = table.column(c);
            const Cell& cell = columns[static_cast<size_t>(c)][static_cast<size_t>(r)];
            switch (column.classCode()) {
                case kEnumColumn:
                case kIntColumn: column.setInteger(r, cell.integer); break;
                case kFloatColumn: static_cast<TFloatColumn&>(column).store(r, cell.real); break;
                case kStringColumn: column.setFromText(table, r, cell.text); break;
                case kTableColumn: {
                    // The list value of the row (set above) chooses the template.
                    auto& flex = static_cast<TTableColumn&>(column);
                    flex.replaceTable(table, r);
                    TGridTable* nested = flex.valueAsTable(r);
                    if (nested && !cell.nested.empty()) cell.nested.front().restore(*nested);
                    break;
                }
                default: break;
            }
        }
    }
}

ProjectSnapshot ProjectSnapshot::take(const TProgramData& project) {
    ProjectSnapshot s;
    eachField(project, [&s](const auto& field) { s.fields_.emplace_back(field); });
    auto& p = const_cast<TProgramData&>(project);  // tables() is not const; nothing is changed
    for (const TGridTable* table : p.tables()) s.tables_.push_back(TableSnapshot::take(*table));
    for (const CptSample& point : project.cpt) {
        s.cpt_.push_back(point.depth);
        s.cpt_.push_back(point.qc);
    }
    s.loadTest_ = project.StaticLoadTest;
    return s;
}

void ProjectSnapshot::restore(TProgramData& project) const {
    size_t i = 0;
    eachField(project, [&](auto& field) {
        using T = std::remove_reference_t<decltype(field)>;
        field = std::get<T>(fields_.at(i++));
    });
    // The layer templates follow the unit system as the tables do.
    for (TGridTable* t : {&project.tblDataSand, &project.tblDataClay}) t->setUnits(project.UnitSystem);
    const std::vector<TGridTable*> tables = project.tables();
    for (size_t t = 0; t < tables.size() && t < tables_.size(); ++t) tables_[t].restore(*tables[t]);
    project.cpt.clear();
    for (size_t k = 0; k + 1 < cpt_.size(); k += 2) project.cpt.push_back({cpt_[k], cpt_[k + 1]});
    project.StaticLoadTest = loadTest_;
    project.updateColumnVisibility();
}

int ProjectSnapshot::unitSystem() const { return fields_.empty() ? 1 : std::get<int>(fields_.front()); }

}  // namespace vantu
