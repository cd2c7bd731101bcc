#!/usr/bin/env bash
# Compiles a source that must not compile and checks that the compiler says
# why: the test passes only when the compile fails with the given text among
# its errors (so a source that fails for another reason does not pass).
#
#   expect_compile_error.sh <text> <compiler> <arguments...>
set -u
want=$1
shift
if out=$("$@" 2>&1); then
    echo "compiled, but must not: $*"
    exit 1
fi
if ! grep -qF -- "$want" <<<"$out"; then
    echo "$out" | head -40
    echo "the compile failed without \"$want\""
    exit 1
fi
