#!/usr/bin/env bash
# Checks that the shared library exports only its API: the EAS_* functions,
# the message classes, the framework classes hosts use, and their vtables and
# type information. The runtime's internals, the unit's handlers and the
# third-party libraries must stay hidden.
set -euo pipefail
lib=$1
syms=$(nm -D --defined-only -C "$lib" | awk '{ $1=""; $2=""; sub(/^  /, ""); print }')

# Names at the start of a symbol (after "vtable for " and the like). Weak
# instances of standard templates over exported types (std::map<qrn::DStr,
# ...>, std::piecewise_construct) stay visible by the compiler's rules and
# are not checked.
internal='QB_OS::|QB_Mutex|QB_Guard|ThreadBase|CThreadImp|CThreadManager|CThreadMultiDrive|IThreadDrive|IPlateChain|IPdu|CObjectPool|IPoolBase|Singleton<|CLogger|CLogHandler|CLogRecord|CFileLogHandler|CFileConsoleLogger|IDGenerator|CEasThreadManager|CPCSHandler|CPTSHandle|CBasePTS|CEasPdu|CCarPicInfo|CPraserPtsList|pugi::|Json::|TiXml|qrn::'
# The library's two pugixml writers live in the base library's namespace
# but are the library's own API.
api='qrn::pugi::xml_memory_writer|qrn::pugi::xml_string_writer'
bad=$(printf '%s\n' "$syms" \
  | sed -E 's/^(typeinfo name for |typeinfo for |vtable for |VTT for |guard variable for |construction vtable for )//' \
  | grep -E "^($internal)" | grep -Ev "^($api)(::|$)" || true)
if [ -n "$bad" ]; then
  echo "internal symbols exported by $lib:"
  printf '%s\n' "$bad" | sort -u | head -n 40
  exit 1
fi
echo "exports of $lib: $(printf '%s\n' "$syms" | wc -l) symbols, none internal"
