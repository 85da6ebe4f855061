# bash completion for velomatix-cli: commands, their options and the files each command reads.
# File names are offered by extension, upper or lower case (_filedir adds the upper case).

_velomatix_cli() {
    local cur prev words cword
    _init_completion || return

    local commands="show settings list calendar fitness import import-all import-deo export
        erase copy-to-collection join edit summary scan totals diary-csv mail regress control
        model-power fit-dump device download firmware curve cp wbal decoupling"
    local ride='csv|fit|gpx|hrm|pwx|srm|tcx|zip|fit.gz|gpx.gz|hrm.gz|pwx.gz|srm.gz|tcx.gz'

    # the command is the first word that is neither an option nor --data's folder
    local i command="" sub=""
    for ((i = 1; i < cword; i++)); do
        case ${words[i]} in
            --data) ((i++)) ;;
            -*) ;;
            *)
                if [[ -z $command ]]; then
                    command=${words[i]}
                elif [[ -z $sub ]]; then
                    sub=${words[i]}
                fi
                ;;
        esac
    done

    case $prev in
        --data)
            _filedir -d
            return
            ;;
        --port)
            COMPREPLY=($(compgen -f -- "${cur:-/dev/tty}"))
            return
            ;;
        -o)
            _filedir
            return
            ;;
        --params)
            _filedir
            return
            ;;
        --dialect)
            COMPREPLY=($(compgen -W "semicolon comma" -- "$cur"))
            return
            ;;
        --sport)
            COMPREPLY=($(compgen -W "0 1 2" -- "$cur"))
            return
            ;;
        --quantity)
            COMPREPLY=($(compgen -W "power hr speed cadence" -- "$cur"))
            return
            ;;
        --speed)
            [[ $command == download ]] && COMPREPLY=($(compgen -W "0 1 2 3 4" -- "$cur"))
            return
            ;;
        --smoothing)
            COMPREPLY=($(compgen -W "0 1 2 3 4 5 6 7 8 9" -- "$cur"))
            return
            ;;
        --rider | --from | --to | --jobs | --group | --subject | --first | --last | \
            --lag | --power | --bike | --tyre | --mass | --height | --bike-mass | --luggage | \
            --grade | --temp | --altitude | --cadence | --wind | --trip | --durations | --range | \
            --cp | --wprime)
            return
            ;;
    esac

    if [[ -z $command ]]; then
        if [[ $cur == -* ]]; then
            COMPREPLY=($(compgen -W "--data --help" -- "$cur"))
        else
            COMPREPLY=($(compgen -W "$commands" -- "$cur"))
        fi
        return
    fi

    local options="" files=""
    case $command in
        show | summary | regress | model-power | edit | export | wbal | decoupling) files=deo ;;
    esac
    case $command in
        list | fitness | import-deo | erase | copy-to-collection | join | totals) options="--rider" ;;
        calendar) options="--rider --from --to --sport" ;;
        import)
            options="--rider --dialect --sport --no-stops --no-alt-correction"
            files=$ride
            ;;
        import-all)
            options="--rider --jobs --dry-run --group"
            if [[ $cur != -* ]]; then
                _filedir "$ride"
                return
            fi
            ;;
        import-deo) files=deo ;;
        export) options="--wko --plain -o" ;;
        edit) options="--dry-run --rider" ;;
        summary) options="--first --last" ;;
        regress) options="--lag" ;;
        model-power) options="--apply --params" ;;
        diary-csv) options="-o --rider" ;;
        curve) options="--rider --from --to --durations" ;;
        cp) options="--rider --from --to --model --range" ;;
        wbal) options="--cp --wprime -o" ;;
        mail) options="--to --subject --rider" ;;
        control)
            options="--power --speed --bike --tyre --mass --height --bike-mass --luggage --grade
                --temp --altitude --cadence --wind"
            ;;
        fit-dump) files=fit ;;
        scan)
            if [[ -z $sub ]]; then
                COMPREPLY=($(compgen -W "profile above zones values grade" -- "$cur"))
                return
            fi
            files=deo
            case $sub in
                above) options="--smoothing" ;;
                values) options="--quantity --percent" ;;
            esac
            ;;
        device)
            if [[ -z $sub ]]; then
                COMPREPLY=($(compgen -W "id trips clear get-settings set-clock set-settings
                    send-display" -- "$cur"))
                return
            fi
            options="--port"
            [[ $sub == set-settings ]] && options="--port --rider"
            ;;
        download) options="--port --trip --all --speed --rider" ;;
        firmware)
            if [[ -z $sub ]]; then
                COMPREPLY=($(compgen -W "check flash" -- "$cur"))
                return
            fi
            files=mot
            [[ $sub == check ]] && options="-o" || options="--port"
            ;;
    esac

    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$options --help" -- "$cur"))
    elif [[ -n $files ]]; then
        _filedir "$files"
    fi
} && complete -F _velomatix_cli velomatix-cli
