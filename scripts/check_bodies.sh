#!/usr/bin/env bash
# Checks that the message sources write and read their bodies through field
# lists: a fluent writer or reader chain (cfl::UrlFormWriter(*this, 256)
# .text(...)..., cfl::TinyXmlReader r(...), the UrlHelper pair) stands only in
# the classes named below, whose bodies no list carries. Each of them says
# why in a "Hand-written:" comment beside the code.
#
#   scripts/check_bodies.sh      lists every chain outside the allowed
#                                places and exits 1 when there is one
#
# An entry is a source and the number of chains it may hold. A new class
# writes its body through a list (README, "Adding a message class"); one that
# truly cannot adds its source here with the reason.
set -euo pipefail
cd "$(dirname "$0")/.."

allowed() {
  cat <<'LIST'
protocol/CFL_Alarm/CFL_Alarm_ServerInfo.cpp 2      server units as elements with an attribute and address children, read into a map
protocol/CFL_CU/CFL_CU_Cruise.cpp 2                the content type as the host set it; "xml" read to the end of the body
protocol/CFL_CU/CFL_CU_DevTree.cpp 2               "count" counts the ids "devid" joins and bounds their split
protocol/CFL_CU/CFL_CU_GetOrgByID.cpp 2            the last pair is a text of records
protocol/CFL_CU/CFL_CU_GetUserGroup.cpp 2          counted, repeated "groupid" elements inside "groups"
protocol/CFL_CU/CFL_CU_PathPlan.cpp 2              a point is four pairs, a list of points fills one running index
protocol/CFL_CU/CFL_CU_QueryAllAlarm.cpp 2         a UrlHelper body printed into a buffer and read apart from the frame
protocol/CFL_CU/CFL_CU_RecordTag.cpp 1             the operation is stored only once the whole answer is read
protocol/CFL_CU/CFL_CU_Video.cpp 1                 "msg1" follows the last pair only when it holds text
protocol/CFL_DMS/CFL_DMS_SelfCheck.cpp 1           "devinfo" is JSON parsed from the pair's text
protocol/CFL_Fun/CFL_Fun_Dvr.cpp 4                 an owned JSON payload written by its length; "time" the low 32 bits of a 64-bit member
protocol/CFL_Fun/CFL_Fun_NotifyAlarmStatus.cpp 1   a binary tail bounded by "size", read into locals first
protocol/CFL_Fun/CFL_Fun_RecordPlanFile.cpp 2      "recordDBID" held as text and converted once the body is read
protocol/CFL_Fun/CFL_Fun_RegisterToBls.cpp 4       the key travels as the hex text of a binary member and its length
protocol/CFL_Fun/CFL_Fun_SpecialServices.cpp 1     the elements of a list's first record, none for an empty list
protocol/CFL_PCSPTS/CFL_CU_CarInfo.cpp 1           "msg1" follows the last pair only when it holds text
protocol/CFL_PCSPTS/CFL_CU_FaceRecognitionAlarm.cpp 1  the JSON text read in place of the pair, its length kept to the bytes received
protocol/CFL_SaltMessages.cpp 1                    the salt request whose URL takes another kind
protocol/CFL_Web/CFL_Web_GeneralJsonTransport.cpp 1    JSON parsed from the raw last value, the numbers kept only when it parses
protocol/CFL_Web/CFL_Web_JsonProto.cpp 1           a raw payload into an owned buffer, only the keys trimmed
protocol/CFL_Web/CFL_Web_Post.cpp 2                the keys and their order come from the post's table row
LIST
}

chain='cfl::(UrlFormWriter|UrlFormReader|TinyXmlWriter|TinyXmlReader|UrlHelperWriter|UrlHelperReader)[[:space:]]*\(|\b(UrlFormWriter|UrlFormReader|TinyXmlWriter|TinyXmlReader|UrlHelperWriter|UrlHelperReader)[[:space:]]+[a-z][A-Za-z0-9_]*[[:space:]]*\('
found=$(git ls-files 'protocol/CFL_*' | grep -E '\.(h|cpp)$' | xargs grep -cE "$chain" | grep -v ':0$' || true)
status=0
while IFS=: read -r file count; do
  [ -n "$file" ] || continue
  may=$(allowed | awk -v f="$file" '$1 == f { print $2 }')
  if [ -z "$may" ]; then
    echo "$file: $count writer or reader chain(s); write the body through a field list (or add the source to scripts/check_bodies.sh with the reason)"
    grep -nE "$chain" "$file" | sed "s|^|  $file:|"
    status=1
  elif [ "$count" -gt "$may" ]; then
    echo "$file: $count writer or reader chains, $may allowed"
    status=1
  fi
done <<<"$found"
exit $status
