#!/usr/bin/env bash
# Runs a Windows program under Wine the way the calculators need it: a Chinese (PRC) locale
# for Wine alone, so the ANSI code page is 936, and no prompts to install Mono or Gecko.
# WINEPREFIX comes from the caller (windows/tryout.sh prepares one).
export LC_ALL=zh_CN.UTF-8
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES="mscoree,mshtml="
exec wine "$@"
