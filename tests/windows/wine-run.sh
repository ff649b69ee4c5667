#!/usr/bin/env bash
# Runs a Windows program under Wine: a Chinese (PRC) locale for Wine alone, so the ANSI code
# page is 936, unless FRACMAT_WINE_LOCALE names another (the programs must show their texts
# right in any), and no prompts to install Mono or Gecko. The locale is given to Wine through
# env, never set in this shell, so that no warning of the shell's own can join Wine's output.
# WINEPREFIX comes from the caller (tryout.sh beside it prepares one, and the locales).
exec env LC_ALL="${FRACMAT_WINE_LOCALE:-zh_CN.UTF-8}" WINEDEBUG="${WINEDEBUG:--all}" \
  WINEDLLOVERRIDES="mscoree,mshtml=" wine "$@"
