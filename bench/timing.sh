# What the timing scripts share (sourced, not run).
# Microseconds from bash's own clock: no process is started to read it.
now() { local t=${EPOCHREALTIME/[.,]/}; echo "$((10#$t))"; }
# The median of the numbers given.
median() { printf '%s\n' "$@" | sort -g | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
