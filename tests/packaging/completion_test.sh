#!/usr/bin/env bash
# dazaderi-cli's bash completion against the program itself: every command and option that
# --help-all names is offered where it belongs, every setting name of the register table
# (from the program's own refusal of an unknown name) after get and set, and values after the
# options that take a fixed set.
# Usage: completion_test.sh DAZADERI_CLI COMPLETION_FILE
set -uo pipefail
cli=$1
# shellcheck source=/dev/null
. "$2"
failures=0

# What the completion offers for the command line "dazaderi-cli WORDS...", the cursor in the
# last word.
offered() {
    COMP_WORDS=(dazaderi-cli "$@")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _dazaderi_cli
    printf '%s\n' "${COMPREPLY[@]}"
}

expect_offered() {  # what wanted words...
    local want=$1 list
    shift
    list=$(offered "$@")
    if ! grep -qxF -- "$want" <<<"$list"; then
        echo "FAIL: '$want' not offered for: dazaderi-cli $*" >&2
        echo "  offered: $(tr '\n' ' ' <<<"$list")" >&2
        failures=$((failures + 1))
    fi
}

expect_nothing_but() {  # pattern words...: every offer matches the pattern
    local pattern=$1 list
    shift
    list=$(offered "$@")
    if grep -vqE -- "$pattern" <<<"$list"; then
        echo "FAIL: dazaderi-cli $* offers outside $pattern: $(tr '\n' ' ' <<<"$list")" >&2
        failures=$((failures + 1))
    fi
}

help=$("$cli" --help-all) || { echo "FAIL: $cli --help-all" >&2; exit 1; }
# Before "Subcommands:" the common options; after it each command's name on a line of its
# own, then its options indented.
command=""
commands=()
while IFS= read -r line; do
    if [[ $line == Subcommands: ]]; then
        command="-"
    elif [[ $command != "" && $line =~ ^([a-z]+)$ ]]; then
        command=${BASH_REMATCH[1]}
        commands+=("$command")
        expect_offered "$command" ""
    elif [[ $line =~ ^\ +(-h,)?(--[a-z-]+) ]]; then
        option=${BASH_REMATCH[2]}
        if [[ $command == "" ]]; then
            expect_offered "$option" --
            expect_offered "$option" info --
        else
            expect_offered "$option" "$command" --
            expect_offered "$option" --port /dev/ttyUSB0 "$command" --
        fi
    fi
done <<<"$help"
[ ${#commands[@]} -ge 8 ] || { echo "FAIL: only ${#commands[@]} commands read from --help-all" >&2; failures=$((failures + 1)); }

# The setting names, as the program lists them when refusing an unknown one.
refusal=$("$cli" get no-such-setting 2>&1 >/dev/null)
names=$(sed -n 's/.*possible: //p' <<<"$refusal" | tr -d ',')
[ -n "$names" ] || { echo "FAIL: no setting names in: $refusal" >&2; failures=$((failures + 1)); }
for name in $names; do
    expect_offered "$name" get ""
    expect_offered "$name=" set ""
    expect_offered "$name=" --address 3 set --save ""
done

# The bus's own commands and their options, which --help-all does not list.
expect_offered watch bus ""
expect_offered info --port /dev/ttyUSB0 bus ""
for option in --bus --addresses --interval --count --csv --reconnect; do
    expect_offered "$option" bus watch --
done
expect_offered --bus bus info --
expect_nothing_but '^--(port|address|baud|framing|reply-delay|link-delay|echo|json|help|help-all|version|bus|addresses)$' bus info --

expect_offered 57600 --baud ""
expect_offered 8E1 info --framing ""
expect_offered all scan --bauds ""
expect_nothing_but '^(9600|19200|38400|57600|115200)$' --baud ""
expect_nothing_but '^--' set --
[ -z "$(offered --address "")" ] || { echo "FAIL: values offered for --address" >&2; failures=$((failures + 1)); }

[ "$failures" -eq 0 ] && echo "completion: every command, option and setting offered"
exit $((failures > 0))
