// A second module, reached with a relative require.
exports.greet = (version) => 'GameMain running on build ' + (version || 'unknown');
