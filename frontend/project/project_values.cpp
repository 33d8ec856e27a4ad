#include "project/project_values.h"

#include <utility>

namespace vantu {

std::optional<ProjectMember> ProjectValueMember(const std::string& name) {
    static const std::pair<const char*, ProjectMember> members[] = {
        {"outside_diameter", &TProgramData::OuterDiameter},
        {"inside_diameter", &TProgramData::InnerDiameter},
        {"total_length", &TProgramData::TotalLength},
        {"end_section_length", &TProgramData::EndSectionLength},
        {"end_section_inner_diameter", &TProgramData::EndSectionInnerDiameter},
        {"zero_friction_length", &TProgramData::ZeroFrictionLength},
        {"stickup_length", &TProgramData::StickupLength},
        {"perimeter", &TProgramData::Perimeter},
        {"tip_area", &TProgramData::TipArea},
        {"plug_condition", &TProgramData::PlugCondition},
        {"pile_type", &TProgramData::PileType},
        {"taper_angle", &TProgramData::TaperAngle},
        {"elastic_modulus", &TProgramData::ElasticModulus},
        {"area_option", &TProgramData::AreaOption},
        {"constant_area", &TProgramData::ConstantArea},
        {"settlement_method", &TProgramData::SettlementMethod},
        {"reduced_resistance", &TProgramData::ReducedResistance},
        {"critical_depth_option", &TProgramData::CriticalDepthOption},
        {"critical_depth", &TProgramData::CriticalDepth},
        {"clay_drained", &TProgramData::ClayDrained},
        {"load_type", &TProgramData::LoadType},
        {"tension_reduction", &TProgramData::TensionReduction},
        {"increment_length", &TProgramData::IncrementLength},
        {"print_interval", &TProgramData::PrintInterval},
        {"print_extra_tz", &TProgramData::PrintExtraTz},
    };
    for (const auto& [n, member] : members)
        if (name == n) return member;
    return std::nullopt;
}

long double ProjectValue(const TProgramData& project, const ProjectMember& member) {
    return std::visit([&](auto m) { return static_cast<long double>(project.*m); }, member);
}

void SetProjectValue(TProgramData& project, const ProjectMember& member, long double value) {
    std::visit([&](auto m) { project.*m = static_cast<std::remove_reference_t<decltype(project.*m)>>(value); }, member);
}

}  // namespace vantu
