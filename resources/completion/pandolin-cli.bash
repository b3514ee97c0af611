# bash completion for pandolin-cli

_pandolin_cli()
{
    local cur prev words cword
    _init_completion || return

    local commands="new readme convert scan export import set history show output release check pack help"
    if [[ $cword -eq 1 ]]; then
        COMPREPLY=($(compgen -W "$commands --help --version" -- "$cur"))
        return
    fi
    if [[ ${words[1]} == help ]]; then
        [[ $cword -eq 2 ]] && COMPREPLY=($(compgen -W "${commands% help}" -- "$cur"))
        return
    fi

    local common="-q --no-profile --help"
    local options
    case ${words[1]} in
        new) options="" ;;
        readme)
            options="-o --output --download-url --format --encoding --bom --line-end --compatible"
            options+=" --keep-empty-items --closing-block --no-closing-block"
            ;;
        convert) options="--wait" ;;
        scan) options="-o --output --keep-comments --exclude --gitignore --max-depth --wait" ;;
        export) options="-o --output" ;;
        import) options="-o --output --wait" ;;
        set) options="-e --wait" ;;
        history) options="--version --date -e --wait" ;;
        show) options="" ;;
        output)
            options="--format --encoding --bom --line-end --compatible --keep-empty-items --closing-block"
            options+=" --no-closing-block --wait"
            ;;
        release) options="--date --dry-run --wait" ;;
        check) options="--width --format --quiet" ;;
        pack) options="-o --output --names --dry-run" ;;
        *) return ;;
    esac

    case $prev in
        --format)
            if [[ ${words[1]} == check ]]; then
                COMPREPLY=($(compgen -W "text json" -- "$cur"))
                return
            fi
            COMPREPLY=($(compgen -W "text markdown" -- "$cur"))
            return
            ;;
        --encoding)
            COMPREPLY=($(compgen -W "shift_jis utf-8" -- "$cur"))
            return
            ;;
        --line-end)
            COMPREPLY=($(compgen -W "crlf lf" -- "$cur"))
            return
            ;;
        --names)
            COMPREPLY=($(compgen -W "utf-8 cp932" -- "$cur"))
            return
            ;;
        --download-url | --exclude | --max-depth | --version | --date | --wait | --width)
            return
            ;;
        -o | --output)
            _filedir
            return
            ;;
    esac

    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$options $common" -- "$cur"))
        return
    fi
    # After the project: the keys, as set --help lists them, or the actions.
    if [[ $cword -ge 3 && ${words[1]} =~ ^(set|show|history|output)$ ]]; then
        local keys
        keys=$("${words[0]}" set --help 2>/dev/null | sed -n '/^keys:$/,$p' | tail -n +2)
        case ${words[1]} in
            set)
                compopt -o nospace
                COMPREPLY=($(compgen -W "$keys" -S = -- "$cur"))
                ;;
            show) [[ $cword -eq 3 ]] && COMPREPLY=($(compgen -W "$keys" -- "$cur")) ;;
            history | output) [[ $cword -eq 3 ]] && COMPREPLY=($(compgen -W "add list remove" -- "$cur")) ;;
        esac
        return
    fi
    case ${words[1]} in
        import) _filedir json ;;
        scan)
            # scan PROJECT.pdl [FOLDER]: the folder follows the project.
            local i operands=0
            for ((i = 2; i < cword; i++)); do
                case ${words[i]} in
                    -o | --output | --exclude | --max-depth) i=$((i + 1)) ;;
                    -*) ;;
                    *) operands=$((operands + 1)) ;;
                esac
            done
            if [[ $operands -eq 0 ]]; then
                _filedir pdl
            else
                _filedir -d
            fi
            ;;
        *) _filedir pdl ;;
    esac
}
complete -F _pandolin_cli pandolin-cli
