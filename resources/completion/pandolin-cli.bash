# bash completion for pandolin-cli

_pandolin_cli()
{
    local cur prev words cword
    _init_completion || return

    local commands="new readme convert scan export import help"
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
        convert) options="" ;;
        scan) options="-o --output --keep-comments --exclude --gitignore" ;;
        export) options="-o --output" ;;
        import) options="-o --output" ;;
        *) return ;;
    esac

    case $prev in
        --format)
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
        --download-url | --exclude)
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
    case ${words[1]} in
        import) _filedir json ;;
        scan) _filedir ;;
        *) _filedir pdl ;;
    esac
}
complete -F _pandolin_cli pandolin-cli
