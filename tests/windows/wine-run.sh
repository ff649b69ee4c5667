#!/usr/bin/env bash
# Runs a Windows program under Wine: a Chinese (PRC) locale for Wine alone, so the ANSI code
# page is 936, unless FRACMAT_WINE_LOCALE names another (the programs must show their texts
# right in any), and no prompts to install Mono or Gecko.
# WINEPREFIX comes from the caller (tryout.sh beside it prepares one).
export LC_ALL=${FRACMAT_WINE_LOCALE:-zh_CN.UTF-8}
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES="mscoree,mshtml="
exec wine "$@"
