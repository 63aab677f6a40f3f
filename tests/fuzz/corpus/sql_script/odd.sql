SET TERM ;;
;;;
'unclosed ; 
