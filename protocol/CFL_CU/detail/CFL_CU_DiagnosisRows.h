// The attributes of a diagnosis record (_DiagnosisInfo) and of its detection
// results, shared by the diagnosis-record answer ("Diagnosis" elements) and
// the real-time diagnosis alarm ("DiagnosisInfo"): the record's attributes in
// this order, then "count", the number of results, and one "VideoDetection"
// child per result.
//
// Internal to the message sources (include it from a .cpp).
#ifndef CFL_CU_DIAGNOSISROWS_H
#define CFL_CU_DIAGNOSISROWS_H

#include "../../codec/CFL_CtcCodec.h"
#include "../../CFL_Fun/CFL_Fun_Common.h"

namespace diagnosis {

inline const cfl::CtcRow<_DiagnosisInfo> kRecordRows[] = {
    cfl::ctcAttr("diagnosisID", &_DiagnosisInfo::_diagnosisID),
    cfl::ctcAttr("project", &_DiagnosisInfo::_project),
    cfl::ctcAttr("task", &_DiagnosisInfo::_task),
    cfl::ctcAttr("profile", &_DiagnosisInfo::_profile),
    cfl::ctcAttr("deviceID", &_DiagnosisInfo::_deviceID),
    cfl::ctcAttr("startTime", &_DiagnosisInfo::_startTime),
    cfl::ctcAttr("endTime", &_DiagnosisInfo::_endTime),
    cfl::ctcAttr("videoChannel", &_DiagnosisInfo::_videoChannel),
    cfl::ctcAttr("videoStreamType", &_DiagnosisInfo::_videoStreamType),
};

inline const cfl::CtcRow<_VideoDetectionResult> kResultRows[] = {
    cfl::ctcAttr("type", &_VideoDetectionResult::_type),
    cfl::ctcAttr("state", &_VideoDetectionResult::_state),
    cfl::ctcAttr("value", &_VideoDetectionResult::_value),
    cfl::ctcAttr("duration", &_VideoDetectionResult::_duration),
};

// The results of the current element: "count" gates them (read only when
// above 0, and then every "VideoDetection" there is); readers append.
inline const cfl::CtcList<_VideoDetectionResult> kResults =
    cfl::CtcList<_VideoDetectionResult>("VideoDetection", kResultRows)
        .count("count")
        .firstItem(cfl::Presence::Required);

// Writes the results of rec on the current element (its "count" and the
// children), after the record's attributes.
inline void writeResults(CTCXml& doc, const _DiagnosisInfo& rec) { kResults.write(doc, rec._videoDetectionResult); }

// Reads them back, appended to rec's results: 0, or -1 once the budget is
// spent. Throws as CTCXml does.
inline int readResults(CTCXml& doc, _DiagnosisInfo& rec, cfl::RecordBudget& budget) {
    return kResults.read(doc, rec._videoDetectionResult, budget);
}

}  // namespace diagnosis

#endif
