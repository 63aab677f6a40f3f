select ':notparam', ":quoted" from t where a = :a -- :comment
 and b = ? /* :c */ and c = ?